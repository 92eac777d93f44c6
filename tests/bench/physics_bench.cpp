// Budgets: a break in 1 ms, `sight` in 5 us, `doAI` in 8 ms, and no allocation in `update`. The full break and the
// Power chalk's also report, over breaks from the head area, the share that pot a ball, the mean potted and the shares
// that pot the cue ball and the 8.

#include <cstdlib>
#include <new>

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

}  // namespace
}  // namespace physics
