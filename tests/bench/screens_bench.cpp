// The real game and servers, played through the steps of tests/scenarios/bench/ as in a scenario, with the frames
// timed. Without a window, a frame is its logic and its drawing up to the draw calls; in a window, that and the drawing
// itself. The window's benchmarks need a display, and are meant for Mesa's software renderer:
//     xvfb-run env LIBGL_ALWAYS_SOFTWARE=1 bench_screens --benchmark_filter=Window

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/installation.h"
#include "base/disk.h"
#include "bench/frame_times.h"
#include "drive/rig.h"
#include "drive/steps.h"
#include "support/paths.h"

namespace {

using drive::Rig;
using drive::Step;

/// What the process holds in memory now.
double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmRSS:";) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// Plays steps files on one rig and times every frame of its game.
class Bench {
 public:
  /// Under seed 2 the player is the one to break in club 1.
  explicit Bench(kivo::HostMode mode, std::uint64_t seed = 2)
      : rig_({.installation = rozu::Installation::ofThisProgram(),
              .dataDir = data_.path(),
              .outDir = data_.path(),
              .seed = seed,
              .hostMode = mode}) {
    rig_.playFrame = [this, mode](kivo::Host& host) { playFrame(host, mode); };
    steps_.add("measure NAME", "Times the frames from here on under this name", [this](Rig&, const Step& step) {
      spanName_ = step.text;
      span_ = &spans_[step.text];
      spanStart_ = std::chrono::steady_clock::now();
    });
    steps_.add("measure-end", "Stops timing them", [this](Rig&, const Step&) {
      spanSeconds_[spanName_] = std::chrono::duration<double>(std::chrono::steady_clock::now() - spanStart_).count();
      span_ = nullptr;
    });
  }

  /// The steps of tests/scenarios/bench/NAME.steps.
  void play(const std::string& name) {
    static const auto folder = support::sourceDir() / "tests" / "scenarios" / "bench";
    const std::vector<Step> steps = drive::readScenario(folder / (name + ".steps"));
    steps_.check(steps);
    for (const Step& step : steps) {
      try {
        const auto start = std::chrono::steady_clock::now();
        steps_.perform(rig_, step);
        // A screen opened by name is built here, between two frames; in the game a tap builds it within one.
        if (step.verb == "open") opening_ = {start, std::chrono::steady_clock::now()};
      } catch (const drive::Failure& failure) {
        throw drive::Failure(fmt::format("{}: \"{} {}\" failed: {}", step.place, step.verb, step.text, failure.what()));
      }
    }
  }

  [[nodiscard]] const bench::FrameTimes& frames(const std::string& span) { return spans_[span]; }
  /// The same frames in the time that this thread ran, which leaves out what other programs took from it.
  [[nodiscard]] const bench::FrameTimes& framesOnThread(const std::string& span) { return spansOnThread_[span]; }
  /// Wall time between "measure" and "measure-end", which also holds the servers' work and the steps' own.
  [[nodiscard]] double seconds(const std::string& span) { return spanSeconds_[span]; }
  /// For each change of screen, the frame that made the new screen and the next one that drew it.
  [[nodiscard]] const bench::FrameTimes& screenChanges() const { return changes_; }
  /// For each change of screen, the time from the start of the frame that made it to the end of that drawing.
  [[nodiscard]] const bench::FrameTimes& timesToShow() const { return shown_; }
  /// Resident memory after each change of screen.
  [[nodiscard]] const std::vector<double>& residentAtChanges() const { return resident_; }

 private:
  void playFrame(kivo::Host& host, kivo::HostMode mode) {
    const double threadStart = bench::threadMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    bool drawn = true;
    const double milliseconds = bench::millisecondsOf([&] {
      host.tick();
      if (mode == kivo::HostMode::Window) {
        drawn = host.present();
      } else {
        bench::submitDrawing(host, device_, glyphs_);
      }
    });
    if (span_ != nullptr) {
      span_->add(milliseconds);
      spansOnThread_[spanName_].add(bench::threadMilliseconds() - threadStart);
    }

    const std::string_view screen = rig_.client().navigator.currentName();
    if (screen != screen_) {
      changing_ = milliseconds;
      changeStart_ = start;
      if (opening_) {
        changing_ = *changing_ + std::chrono::duration<double, std::milli>(opening_->second - opening_->first).count();
        changeStart_ = opening_->first;
      }
    } else if (changing_ && drawn) {
      changes_.add(*changing_ + milliseconds);
      shown_.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - changeStart_).count());
      resident_.push_back(residentMegabytes());
      changing_.reset();
    }
    screen_ = screen;
    opening_.reset();
  }

  const base::TempDir data_;
  Rig rig_;
  drive::Steps steps_;
  bench::CountingDevice device_;
  kivo::GlyphCache glyphs_;
  std::map<std::string, bench::FrameTimes> spans_;
  std::map<std::string, bench::FrameTimes> spansOnThread_;
  std::map<std::string, double> spanSeconds_;
  std::string spanName_;
  bench::FrameTimes* span_ = nullptr;
  std::chrono::steady_clock::time_point spanStart_;
  std::string screen_;
  std::optional<double> changing_;
  std::chrono::steady_clock::time_point changeStart_;
  /// When the last step that opened a screen by name began and ended, until the next frame.
  std::optional<std::pair<std::chrono::steady_clock::time_point, std::chrono::steady_clock::time_point>> opening_;
  bench::FrameTimes changes_;
  bench::FrameTimes shown_;
  std::vector<double> resident_;
};

void reportFrames(benchmark::State& state, Bench& game, const std::string& span) {
  const bench::FrameTimes& times = game.frames(span);
  state.counters[span + "_frames"] = static_cast<double>(times.count());
  state.counters[span + "_median_ms"] = times.percentile(0.5);
  state.counters[span + "_p99_ms"] = times.percentile(0.99);
  state.counters[span + "_max_ms"] = times.percentile(1);
  state.counters[span + "_over_16ms"] = times.shareOver(1000.0 / 60);
  state.counters[span + "_thread_p99_ms"] = game.framesOnThread(span).percentile(0.99);
}

/// Runs `play` once, and reports a failed step in place of figures.
template <class Play>
void once(benchmark::State& state, kivo::HostMode mode, Play&& play) {
  if (mode == kivo::HostMode::Window && std::getenv("DISPLAY") == nullptr)
    return state.SkipWithError("needs a display");
  for ([[maybe_unused]] auto _ : state) {
    try {
      play();
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
    }
  }
}

/// From an empty device to the lobby. The stepped clock skips the waits that the game means, such as the logo's.
void startUp(benchmark::State& state, kivo::HostMode mode) {
  once(state, mode, [&] {
    Bench game(mode);
    game.play("start_up");
    state.counters["seconds"] = game.seconds("start-up");
    reportFrames(state, game, "start-up");
  });
}

/// A full-power break in a club match, then a while in the lobby and in the shop's list of cues.
void frames(benchmark::State& state, kivo::HostMode mode) {
  once(state, mode, [&] {
    Bench match(mode);
    match.play("club_break");
    reportFrames(state, match, "break");
    Bench shop(mode);
    shop.play("shop_list");
    for (const char* span : {"lobby", "shop"}) reportFrames(state, shop, span);
  });
}

/// The clubs, the lessons, the endless mode and the friends, each from the lobby: 200 changes of screen in all.
void screenChanges(benchmark::State& state, kivo::HostMode mode) {
  constexpr int kRounds = 25;
  once(state, mode, [&] {
    Bench game(mode);
    game.play("screen_setup");
    game.play("screen_round");
    const std::size_t first = game.residentAtChanges().size();
    for (int round = 1; round < kRounds; ++round) game.play("screen_round");
    const auto& resident = game.residentAtChanges();
    state.counters["changes"] = static_cast<double>(game.screenChanges().count());
    state.counters["slowest_ms"] = game.screenChanges().percentile(1);
    state.counters["p99_ms"] = game.screenChanges().percentile(0.99);
    state.counters["slowest_shown_ms"] = game.timesToShow().percentile(1);
    state.counters["median_shown_ms"] = game.timesToShow().percentile(0.5);
    state.counters["first_round_MB"] = resident.at(first - 1);
    state.counters["last_MB"] = resident.back();
    state.counters["peak_MB"] = *std::ranges::max_element(resident);
  });
}

BENCHMARK_CAPTURE(startUp, Headless, kivo::HostMode::Headless)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(frames, Headless, kivo::HostMode::Headless)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(screenChanges, Headless, kivo::HostMode::Headless)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(startUp, Window, kivo::HostMode::Window)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(frames, Window, kivo::HostMode::Window)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(screenChanges, Window, kivo::HostMode::Window)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
