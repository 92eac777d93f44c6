// The computer player: what its breaks do, how long it takes over its choice with the ball in hand (budget 8 ms, as
// `doAI`), and how an honest player's pings fare while a hundred computers choose their shots at once, ten times a
// second, on tables where three or four of their opponent's balls box the cue ball in. The budget is 20 ms at p99.
// `HundredBoxedInComputers` is the server's own way, on the threads that `Servers::run` starts for them;
// `...OnTheGameThread` chooses on the thread that answers the players, as the server used to.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <set>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/disk.h"
#include "base/random.h"
#include "physics/racks.h"
#include "physics/random_tables.h"
#include "physics/shot.h"
#include "protocol/messages/session.h"
#include "protocol/messages/user.h"
#include "server/match/break_stroke.h"
#include "server/match/computer_player.h"
#include "server/servers.h"
#include "server/world.h"
#include "support/paths.h"
#include "support/scripted_client.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kComputers = 100;
constexpr auto kWavePeriod = std::chrono::milliseconds(100);
constexpr auto kRunTime = std::chrono::seconds(10);
/// As often as the server lets one account ask.
constexpr auto kPingPeriod = server::Limits{}.requestInterval;

std::vector<server::ComputerQuestion> boxedInQuestions() {
  base::Random random(5);
  std::vector<server::ComputerQuestion> questions;
  for (int i = 0; i < kComputers; ++i) {
    const physics::Table table = physics::boxedInTable(random);
    questions.emplace_back(server::MatchTable(table.layout(), 0), server::Situation{.group = server::Group::Solids},
                           false);
  }
  return questions;
}

void hundredBoxedInComputers(benchmark::State& state, bool aside) {
  const base::TempDir folder;
  const base::SystemClock clock;
  server::Servers servers({.dataDir = folder.path() / "data",
                           .resourceDir = support::sourceDir() / "assets",
                           .contentDir = folder.path() / "content"},
                          clock, 1);
  const std::vector<server::ComputerQuestion> questions = boxedInQuestions();
  std::atomic<bool> deciding = false;
  std::atomic<int> waves = 0;
  Clock::time_point nextWave;
  server::World& world = servers.world();
  world.ticked.add([&] {
    if (!deciding || Clock::now() < nextWave) return;
    nextWave = Clock::now() + kWavePeriod;
    for (const server::ComputerQuestion& question : questions) {
      if (aside) {
        world.matches.thinking().ask(0, 0, question);
      } else {
        benchmark::DoNotOptimize(server::decide(question));
      }
    }
    ++waves;
  });
  std::thread loop([&] { servers.run(); });

  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto round : state) {
    support::ScriptedClient honest(servers.ports().game, {}, support::loopback(2));
    honest.call(protocol::UserGuest{});
    deciding = true;
    for (const auto end = Clock::now() + kRunTime; Clock::now() < end;) {
      const auto start = Clock::now();
      if (honest.errOf(protocol::Ping{}) != 0) state.SkipWithError("a ping went unanswered");
      milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_until(start + kPingPeriod);
    }
    deciding = false;
  }
  servers.stop();
  loop.join();

  std::ranges::sort(milliseconds);
  const auto at = [&](double share) {
    return milliseconds[static_cast<std::size_t>(share * static_cast<double>(milliseconds.size() - 1))];
  };
  state.counters["p50_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = at(1);
  state.counters["pings"] = static_cast<double>(milliseconds.size());
  state.counters["waves"] = waves.load();
}

// What the computer's breaks do: 2,000 of them, each from its own spot in the head area and aim at the head ball, as
// the referee plays them, varied as every break.
void ComputerBreaks(benchmark::State& state) {
  constexpr int kBreaks = 2000;
  int potting = 0;
  int potted = 0;
  int scratches = 0;
  int eights = 0;
  std::set<physics::FlatLayout> tables;
  for ([[maybe_unused]] auto round : state) {
    base::Random random(12);
    for (int i = 0; i < kBreaks; ++i) {
      const protocol::Hit hit = server::computerBreak(random);
      physics::Layout layout = physics::kClubRack;
      layout[physics::kCueBall] = {hit.px, hit.py};
      const physics::ShotResult shot = physics::playShot(layout, 0, server::asBreakIsPlayed(hit.stroke(), random));
      const auto objectBalls = static_cast<int>(std::ranges::count_if(
          shot.potted, [](const physics::Pocketing& pot) { return pot.ball != physics::kCueBall; }));
      potting += objectBalls > 0 ? 1 : 0;
      potted += objectBalls;
      scratches += shot.pocketOf(physics::kCueBall) ? 1 : 0;
      eights += shot.pocketOf(physics::kEightBall) ? 1 : 0;
      tables.insert(physics::flatten(shot.map));
    }
  }
  const auto share = [](int count) { return static_cast<double>(count) / kBreaks; };
  state.counters["potting_share"] = share(potting);
  state.counters["mean_potted"] = share(potted);
  state.counters["scratch_share"] = share(scratches);
  state.counters["eight_share"] = share(eights);
  state.counters["distinct_tables"] = static_cast<double>(tables.size());
}
BENCHMARK(ComputerBreaks)->Unit(benchmark::kMillisecond)->Iterations(1);

/// This thread's own time, in milliseconds.
double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The computer's choice with the ball in hand, anywhere on the table, over 200 tables of a kind: the slowest and the
// median (each the quickest of the rounds, in this thread's own time), and the shares of the strokes that are legal,
// that sink the 8 or the cue ball, and that touch no ball.
void computerWithTheBallInHand(benchmark::State& state, physics::Table (*makeTable)(base::Random&)) {
  constexpr std::array kSolids{1, 2, 3, 4, 5, 6, 7};
  constexpr std::size_t kTables = 200;
  base::Random random(7);
  std::vector<physics::Table> tables;
  for (std::size_t i = 0; i < kTables; ++i) tables.push_back(makeTable(random));
  const physics::Area anywhere = server::MatchTable::handArea(false);
  std::vector<double> quickest(kTables, 1e9);
  std::vector<physics::Placement> chosen(kTables);
  for ([[maybe_unused]] auto round : state) {
    for (std::size_t i = 0; i < kTables; ++i) {
      const double start = threadMilliseconds();
      chosen[i] = tables[i].doAIWithBallInHand(kSolids, anywhere);
      quickest[i] = std::min(quickest[i], threadMilliseconds() - start);
    }
  }
  int legal = 0;
  int harmful = 0;
  int misses = 0;
  for (std::size_t i = 0; i < kTables; ++i) {
    physics::Table table = tables[i];
    table.freeBall(chosen[i].cueBall);
    const physics::ShotResult shot = physics::playShot(table, physics::asPlayedByComputer(chosen[i].stroke));
    const int first = shot.firstBall().value_or(0);
    const bool sinks = shot.pocketOf(physics::kCueBall) || shot.pocketOf(physics::kEightBall);
    legal += !sinks && first >= 1 && first <= 7 ? 1 : 0;
    harmful += sinks ? 1 : 0;
    misses += first == 0 ? 1 : 0;
  }
  std::ranges::sort(quickest);
  const auto share = [](int count) { return static_cast<double>(count) / kTables; };
  state.counters["worst_ms"] = quickest.back();
  state.counters["median_ms"] = quickest[kTables / 2];
  state.counters["legal_share"] = share(legal);
  state.counters["harmful_share"] = share(harmful);
  state.counters["miss_share"] = share(misses);
}
BENCHMARK_CAPTURE(computerWithTheBallInHand, railBound, &physics::railBoundTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(computerWithTheBallInHand, boxedIn, &physics::boxedInTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(computerWithTheBallInHand, walledIn, &physics::walledInTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void HundredBoxedInComputers(benchmark::State& state) { hundredBoxedInComputers(state, true); }
BENCHMARK(HundredBoxedInComputers)->Unit(benchmark::kSecond)->Iterations(1);

void HundredBoxedInComputersOnTheGameThread(benchmark::State& state) { hundredBoxedInComputers(state, false); }
BENCHMARK(HundredBoxedInComputersOnTheGameThread)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
