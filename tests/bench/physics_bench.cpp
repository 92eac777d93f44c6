// Budgets: a break in 1 ms, `sight` in 5 us, `doAI` in 8 ms on any table, and no allocation in `update`. The full break
// and the Power chalk's also report, over breaks from the head area, the share that pot a ball, the mean potted and the
// shares that pot the cue ball and the 8; so does the full break as the referee plays it, and the best that a cheat who
// searches for a break that sinks the 8 can find against it.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "physics/breaks.h"
#include "physics/racks.h"
#include "physics/random_tables.h"
#include "server/match/break_stroke.h"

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

/// Full breaks from random spots, as the referee plays them.
void fullBreakAsPlayed(benchmark::State& state) {
  base::Random draws(5);
  const auto asPlayed = [&](Stroke stroke) { return server::asBreakIsPlayed(stroke, draws); };
  BreakFigures figures;
  for ([[maybe_unused]] auto round : state) figures = breaksFromRandomSpots(ONE, 2000, 31, asPlayed);
  state.counters["potting_share"] = figures.pottingShare();
  state.counters["mean_potted"] = figures.meanPotted();
  state.counters["scratch_share"] = figures.scratchShare();
  state.counters["eight_share"] = figures.eightShare();
}
BENCHMARK(fullBreakAsPlayed)->Unit(benchmark::kSecond)->Iterations(1);

/// A break that a cheat might send: a full stroke with the cue ball at `spot`.
struct CheatsBreak {
  Point spot;
  Stroke stroke;
  double eightShare = 0;
};

/// The share of `tries` plays of `candidate`, each varied by up to `spread`, that sink the 8.
double eightShareAsPlayed(const CheatsBreak& candidate, const server::BreakSpread& spread, int tries,
                          base::Random& random) {
  BreakFigures figures;
  for (int round = 0; round < tries; ++round) {
    figures.play(candidate.spot, server::varied(candidate.stroke, spread, random));
  }
  return figures.eightShare();
}

/// A full stroke from anywhere in the head area at any point of the rack, with any spin.
CheatsBreak randomBreak(base::Random& random) {
  // The centres of the club rack's balls lie within this box.
  constexpr TablePoint kRackLow{216, -54};
  constexpr TablePoint kRackHigh{313, 53};
  const TablePoint spot = randomHeadSpot(random);
  const TablePoint target{random.real(kRackLow.x, kRackHigh.x), random.real(kRackLow.y, kRackHigh.y)};
  const double dx = target.x - spot.x;
  const double dy = target.y - spot.y;
  const double length = std::hypot(dx, dy);
  const double spin = std::sqrt(random.unit()) * 0.9;
  const double side = random.real(0, 2 * std::numbers::pi);
  return {table2physics(spot),
          {ONE, ceilFixed(dx / length), ceilFixed(dy / length), ceilFixed(spin * std::cos(side)),
           ceilFixed(spin * std::sin(side))}};
}

/// `from` moved by a step of at most `scale`: up to two pixels, `scale` times `turn` of aim and a tenth of spin.
CheatsBreak nudged(const CheatsBreak& from, double scale, Fixed turn, base::Random& random) {
  CheatsBreak next = from;
  const auto step = [&](double most) { return static_cast<Fixed>(random.real(-most, most)); };
  const double pixel = static_cast<double>(ONE) / VScale;
  next.spot.x = std::min(next.spot.x + step(2 * pixel * scale), table2physics({kHeadAreaEdge, 0}).x);
  next.spot.y = std::clamp(next.spot.y + step(2 * pixel * scale), -table2physics(kPlacementHalfSize).y,
                           table2physics(kPlacementHalfSize).y);
  next.stroke = server::turned(next.stroke, step(std::max(1.0, 3 * turn * scale)));
  next.stroke.tx += step(ONE / 10.0 * scale);
  next.stroke.ty += step(ONE / 10.0 * scale);
  const double spin = std::hypot(next.stroke.tx, next.stroke.ty) / ONE;
  if (spin > 1) {
    next.stroke.tx = static_cast<Fixed>(next.stroke.tx / spin);
    next.stroke.ty = static_cast<Fixed>(next.stroke.ty / spin);
  }
  return next;
}

/// How hard the cheat looks.
struct Search {
  /// Random strokes tried as they are, of which those that sink the 8 join the candidates.
  int exact = 20'000;
  /// Random strokes tried under the variation, and the tries for each.
  int candidates = 300;
  int candidateTries = 32;
  /// The best that are refined, the steps, and the tries for each step.
  int refined = 12;
  int steps = 12;
  int stepTries = 128;
  /// The tries that measure the best few at last, afresh.
  int finalists = 4;
  int finalTries = 2000;
};

/// The best share of breaks that sink the 8 which a cheat finds against a referee who varies each break by up to
/// `spread`: strokes that sink it as they are, and others, are tried under the variation, the best refined by steps
/// that shrink, and the best few measured again with fresh draws.
CheatsBreak cheatsBestBreak(const server::BreakSpread& spread, const Search& search, std::uint64_t seed) {
  base::Random random(seed);
  std::vector<CheatsBreak> pool;
  for (int round = 0; round < search.exact; ++round) {
    const CheatsBreak candidate = randomBreak(random);
    BreakFigures figures;
    figures.play(candidate.spot, candidate.stroke);
    if (figures.eights > 0) pool.push_back(candidate);
  }
  for (int round = 0; round < search.candidates; ++round) pool.push_back(randomBreak(random));
  for (CheatsBreak& candidate : pool) {
    candidate.eightShare = eightShareAsPlayed(candidate, spread, search.candidateTries, random);
  }

  const auto better = [](const CheatsBreak& a, const CheatsBreak& b) { return a.eightShare > b.eightShare; };
  std::ranges::sort(pool, better);
  pool.resize(std::min<std::size_t>(pool.size(), search.refined));
  for (CheatsBreak& best : pool) {
    best.eightShare = eightShareAsPlayed(best, spread, search.stepTries, random);
    for (int step = 0; step < search.steps; ++step) {
      CheatsBreak next = nudged(best, 1.0 - static_cast<double>(step) / search.steps, spread.turn, random);
      next.eightShare = eightShareAsPlayed(next, spread, search.stepTries, random);
      if (next.eightShare > best.eightShare) best = next;
    }
  }

  std::ranges::sort(pool, better);
  pool.resize(std::min<std::size_t>(pool.size(), search.finalists));
  for (CheatsBreak& finalist : pool) {
    finalist.eightShare = eightShareAsPlayed(finalist, spread, search.finalTries, random);
  }
  return *std::ranges::max_element(pool, better);
}

void cheatAgainstTheReferee(benchmark::State& state) {
  CheatsBreak best;
  for ([[maybe_unused]] auto round : state) best = cheatsBestBreak(server::kBreakSpread, {}, 7);
  state.counters["eight_share"] = best.eightShare;
}
BENCHMARK(cheatAgainstTheReferee)->Unit(benchmark::kSecond)->Iterations(1);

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
