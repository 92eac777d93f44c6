// A hundred computers choose their shots at once, ten times a second, on tables where three or four of their
// opponent's balls box the cue ball in, while an honest player pings a running server: how long the pings take at
// p50, p99 and worst, against the budget of 20 ms at p99. `Aside` is the server's own way, on the threads that
// `Servers::run` starts for them; `OnTheGameThread` chooses on the thread that answers the players, as it used to.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/disk.h"
#include "base/random.h"
#include "physics/random_tables.h"
#include "protocol/messages/session.h"
#include "protocol/messages/user.h"
#include "server/match/computer_player.h"
#include "server/servers.h"
#include "server/world.h"
#include "support/paths.h"
#include "support/scripted_client.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kComputers = 100;
constexpr auto kWavePeriod = std::chrono::milliseconds(100);
constexpr auto kRunTime = std::chrono::seconds(5);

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
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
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

void HundredBoxedInComputers(benchmark::State& state) { hundredBoxedInComputers(state, true); }
BENCHMARK(HundredBoxedInComputers)->Unit(benchmark::kSecond)->Iterations(1);

void HundredBoxedInComputersOnTheGameThread(benchmark::State& state) { hundredBoxedInComputers(state, false); }
BENCHMARK(HundredBoxedInComputersOnTheGameThread)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
