// Budgets: a break in 1 ms, `sight` in 5 us, `doAI` in 8 ms on any table, and no allocation in `update`. The full break
// and the Power chalk's also report, over breaks from the head area, the share that pot a ball, the mean potted and the
// shares that pot the cue ball and the 8; so does the full break as the referee plays it. Against the referee's
// variation, searches over full strokes from all over the head area, with any aim into the rack and any spin, find the
// best that a cheat who wants the 8 can do, and the break that pots a ball most often without a scratch.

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

/// A break that a player might send: a full stroke with the cue ball at `spot`.
struct CheatsBreak {
  Point spot;
  Stroke stroke;
  /// The share of plays that reach the search's goal.
  double share = 0;
};

/// What a search looks for in a break as it is played.
enum class Goal {
  /// It sinks the 8, which wins the game.
  eight,
  /// It pots an object ball and keeps the cue ball on the table: the honest player's best break.
  pot,
};

/// The share of `tries` plays of `candidate`, each varied by up to `spread`, that reach `goal`; with `scratches`, also
/// the share that pot the cue ball.
double shareAsPlayed(const CheatsBreak& candidate, Goal goal, const server::BreakSpread& spread, int tries,
                     base::Random& random, double* scratches = nullptr) {
  BreakFigures figures;
  int reached = 0;
  for (int round = 0; round < tries; ++round) {
    const BreakFigures before = figures;
    figures.play(candidate.spot, server::varied(candidate.stroke, spread, random));
    const bool scratched = figures.scratches > before.scratches;
    reached +=
        goal == Goal::eight ? figures.eights - before.eights : (figures.potting > before.potting && !scratched ? 1 : 0);
  }
  if (scratches != nullptr) *scratches = figures.scratchShare();
  return static_cast<double>(reached) / tries;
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
  const double spin = std::sqrt(random.unit());
  const double side = random.real(0, 2 * std::numbers::pi);
  return {table2physics(spot),
          {ONE, ceilFixed(dx / length), ceilFixed(dy / length), floorFixed(spin * std::cos(side)),
           floorFixed(spin * std::sin(side))}};
}

/// `from` moved by a step of at most `scale`: up to two pixels, `scale` times `turn` of aim and a tenth of spin.
CheatsBreak nudged(const CheatsBreak& from, double scale, Fixed turn, base::Random& random) {
  CheatsBreak next = from;
  const auto step = [&](double most) { return static_cast<Fixed>(random.real(-most, most)); };
  const double pixel = static_cast<double>(ONE) / VScale;
  next.spot.x = std::clamp(next.spot.x + step(2 * pixel * scale), -table2physics(kPlacementHalfSize).x,
                           table2physics({kHeadAreaEdge, 0}).x);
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

/// How hard a search looks.
struct Search {
  /// Random strokes tried as they are, of which those that sink the 8 join the candidates. Only for the 8.
  int exact = 20'000;
  /// Random strokes from all over the head area tried under the variation, and the tries for each.
  int candidates = 4000;
  int candidateTries = 32;
  /// The best of those measured again, more closely, before the best of them are refined.
  int shortlisted = 48;
  int shortlistTries = 128;
  /// The best that are refined, the steps, and the tries for each step.
  int refined = 12;
  int steps = 16;
  int stepTries = 128;
  /// The tries that measure the best few at last, afresh.
  int finalists = 4;
  int finalTries = 2000;
};

/// The best share of breaks reaching `goal` that a search finds against a referee who varies each break by up to
/// `spread`: random strokes, and for the 8 those that sink it as they are, are tried under the variation, the best
/// measured again and refined by steps that shrink, and the best few measured afresh. `scratches` gets the winner's
/// share of potted cue balls.
CheatsBreak bestBreak(Goal goal, const server::BreakSpread& spread, const Search& search, std::uint64_t seed,
                      double& scratches) {
  base::Random random(seed);
  std::vector<CheatsBreak> pool;
  for (int round = 0; goal == Goal::eight && round < search.exact; ++round) {
    const CheatsBreak candidate = randomBreak(random);
    BreakFigures figures;
    figures.play(candidate.spot, candidate.stroke);
    if (figures.eights > 0) pool.push_back(candidate);
  }
  for (int round = 0; round < search.candidates; ++round) pool.push_back(randomBreak(random));
  const auto measure = [&](std::vector<CheatsBreak>& breaks, int tries, int kept) {
    for (CheatsBreak& candidate : breaks) candidate.share = shareAsPlayed(candidate, goal, spread, tries, random);
    std::ranges::sort(breaks, [](const CheatsBreak& a, const CheatsBreak& b) { return a.share > b.share; });
    breaks.resize(std::min<std::size_t>(breaks.size(), static_cast<std::size_t>(kept)));
  };
  measure(pool, search.candidateTries, search.shortlisted);
  measure(pool, search.shortlistTries, search.refined);
  for (CheatsBreak& best : pool) {
    for (int step = 0; step < search.steps; ++step) {
      CheatsBreak next = nudged(best, 1.0 - static_cast<double>(step) / search.steps, spread.turn, random);
      next.share = shareAsPlayed(next, goal, spread, search.stepTries, random);
      if (next.share > best.share) best = next;
    }
  }
  measure(pool, search.shortlistTries, search.finalists);
  for (CheatsBreak& finalist : pool) {
    finalist.share = shareAsPlayed(finalist, goal, spread, search.finalTries, random);
  }
  const CheatsBreak best = *std::ranges::max_element(pool, {}, &CheatsBreak::share);
  shareAsPlayed(best, goal, spread, search.finalTries, random, &scratches);
  return best;
}

/// The best break that a search for `goal` finds against the referee's variation: its share of plays that reach the
/// goal (`eight_share` or `potting_share`) and of those that pot the cue ball, its spot in table pixels, its aim in
/// degrees and its spin, in parts of a full one.
void bestBreakAsPlayed(benchmark::State& state, Goal goal, std::uint64_t seed) {
  CheatsBreak best;
  double scratches = 0;
  for ([[maybe_unused]] auto round : state) best = bestBreak(goal, server::kBreakSpread, {}, seed, scratches);
  const TablePoint spot = physics2table(best.spot);
  state.counters[goal == Goal::eight ? "eight_share" : "potting_share"] = best.share;
  state.counters["scratch_share"] = scratches;
  state.counters["x"] = spot.x;
  state.counters["y"] = spot.y;
  state.counters["aim_degrees"] = std::atan2(best.stroke.ry, best.stroke.rx) * 180 / std::numbers::pi;
  state.counters["side"] = fromFixed(best.stroke.tx);
  state.counters["top"] = fromFixed(best.stroke.ty);
}

/// A cheat's best: the share of its plays that sink the 8.
void cheatAgainstTheReferee(benchmark::State& state) { bestBreakAsPlayed(state, Goal::eight, 7); }
BENCHMARK(cheatAgainstTheReferee)->Unit(benchmark::kSecond)->Iterations(1);

/// An honest player's best: the share of its plays that pot an object ball and keep the cue ball on the table.
void bestHonestBreak(benchmark::State& state) { bestBreakAsPlayed(state, Goal::pot, 11); }
BENCHMARK(bestHonestBreak)->Unit(benchmark::kSecond)->Iterations(1);

/// For comparison, the plain full break from the head spot at the centre of the apex ball, as the referee plays it.
void squareBreakAsPlayed(benchmark::State& state) {
  const TablePoint headSpot = physics2table(kClubRack[kCueBall]);
  const Direction aim = BreakFigures::aimAtApex(headSpot);
  const CheatsBreak square{kClubRack[kCueBall], {ONE, aim.x, aim.y, 0, 0}};
  base::Random random(13);
  constexpr int kTries = 2000;
  double pots = 0;
  double scratches = 0;
  for ([[maybe_unused]] auto round : state) {
    pots = shareAsPlayed(square, Goal::pot, server::kBreakSpread, kTries, random, &scratches);
  }
  state.counters["potting_share"] = pots;
  state.counters["scratch_share"] = scratches;
}
BENCHMARK(squareBreakAsPlayed)->Unit(benchmark::kSecond)->Iterations(1);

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
