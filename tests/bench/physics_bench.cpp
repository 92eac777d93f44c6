// Budgets: a break in 1 ms, `sight` in 5 us, `doAI` in 8 ms on any table, and no allocation in `update`. The full break
// and the Power chalk's also report, over breaks from the head area, the share that pot a ball, the mean potted and the
// shares that pot the cue ball and the 8.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "physics/breaks.h"
#include "physics/racks.h"
#include "physics/random_tables.h"

namespace {
thread_local std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace physics {
namespace {

/// A break of `vigor` to rest, and beside its cost what such a break does, over the same 2,000 spots every time.
void breakToRest(benchmark::State& state, Fixed vigor) {
  base::Random random(1);
  Table table;
  std::size_t allocated = 0;
  for ([[maybe_unused]] auto round : state) {
    table.init(kClubRack);
    table.hit({vigor, ONE, random.between(-1000, 1000), 0, 0});
    const std::size_t before = allocations;
    while (table.update().moving) {
    }
    allocated += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
  if (allocated != 0) state.SkipWithError("update allocates");
  const BreakFigures figures = breaksFromRandomSpots(vigor);
  state.counters["potting_share"] = figures.pottingShare();
  state.counters["mean_potted"] = figures.meanPotted();
  state.counters["scratch_share"] = figures.scratchShare();
  state.counters["eight_share"] = figures.eightShare();
}

void fullPowerBreak(benchmark::State& state) { breakToRest(state, ONE); }
BENCHMARK(fullPowerBreak)->Unit(benchmark::kMillisecond);

/// The Power chalk doubles the pull.
void powerChalkBreak(benchmark::State& state) { breakToRest(state, 2 * ONE); }
BENCHMARK(powerChalkBreak)->Unit(benchmark::kMillisecond);

void sightOnAFullTable(benchmark::State& state) {
  base::Random random(2);
  const Table table = randomTable(random, kBallCount);
  for ([[maybe_unused]] auto round : state) {
    benchmark::DoNotOptimize(table.sight({random.between(-ONE, ONE), random.between(-ONE, ONE)}));
  }
}
BENCHMARK(sightOnAFullTable)->Unit(benchmark::kMicrosecond);

void computerOnAFullTable(benchmark::State& state) {
  base::Random random(3);
  for ([[maybe_unused]] auto round : state) {
    benchmark::DoNotOptimize(randomTable(random, kBallCount).doAI(std::array{1, 2, 3, 4, 5, 6, 7}));
  }
}
BENCHMARK(computerOnAFullTable)->Unit(benchmark::kMillisecond);

// The worst case: the only target is walled in by the rack, so the search spends all its effort.
void computerWithNoWayOut(benchmark::State& state) {
  Table table;
  table.init(kDefaultRack);
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(table.doAI(std::array{5}));
}
BENCHMARK(computerWithNoWayOut)->Unit(benchmark::kMillisecond);

/// This thread's own time, in milliseconds.
double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Three or four of the opponent's balls touch the cue ball, so no stroke is legal: over a fixed set of 200 such
// tables, the worst and the median decision (each the quickest of the rounds, in this thread's own time), and the
// shares of the decisions that sink the 8 or the cue ball.
void computerBoxedIn(benchmark::State& state) {
  constexpr std::array kSolids{1, 2, 3, 4, 5, 6, 7};
  constexpr std::size_t kTables = 200;
  base::Random random(5);
  std::vector<Table> tables;
  for (std::size_t i = 0; i < kTables; ++i) tables.push_back(boxedInTable(random));
  std::vector<double> quickest(kTables, 1e9);
  std::vector<Stroke> chosen(kTables);
  for ([[maybe_unused]] auto round : state) {
    for (std::size_t i = 0; i < kTables; ++i) {
      const double start = threadMilliseconds();
      chosen[i] = tables[i].doAI(kSolids);
      quickest[i] = std::min(quickest[i], threadMilliseconds() - start);
    }
  }
  int eights = 0;
  int scratches = 0;
  for (std::size_t i = 0; i < kTables; ++i) {
    const ShotResult shot = playShot(tables[i].layout(), 0, asPlayedByComputer(chosen[i]));
    eights += shot.pocketOf(kEightBall) ? 1 : 0;
    scratches += shot.pocketOf(kCueBall) ? 1 : 0;
  }
  std::ranges::sort(quickest);
  state.counters["worst_ms"] = quickest.back();
  state.counters["median_ms"] = quickest[kTables / 2];
  state.counters["eight_share"] = static_cast<double>(eights) / kTables;
  state.counters["scratch_share"] = static_cast<double>(scratches) / kTables;
}
BENCHMARK(computerBoxedIn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace physics
