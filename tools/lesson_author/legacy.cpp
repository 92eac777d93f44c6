/*
 * Builds the tables of the staged challenge and searches for strokes that win them. A plan gives
 * the ball counts, pictures and clock; its balls stand on a given layout or on random ones, tried
 * until the solver wins one. The solver plays simulated strokes depth first, each from the
 * position that the last one left, under one budget for the whole search. Randomness comes from
 * the caller's seed, so a search can be repeated. The table that was solved is the one turned into
 * file text.
 */
#include "lesson_author/legacy.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/random.h"
#include "lesson_author/draft.h"
#include "lesson_author/margins.h"
#include "physics/geometry.h"
#include "protocol/codec.h"

namespace author {
namespace {

using physics::kCueBall;

// Bounds for the cue ball and object balls of a random layout, in table pixels. They are not
// symmetric about the centre.
constexpr double kMinX = -387;
constexpr double kMaxX = 415;
constexpr double kMinY = -195;
constexpr double kMaxY = 196;
/// Balls of a random layout stand this far apart at least, so that each can be struck.
constexpr double kSpacing = 44;
/// Cuts thinner than this are left to the last resort.
constexpr double kThinnestCut = 62;
// Fractions of a full pull, tried for each aimed stroke in shuffled order.
constexpr std::array kPowers{0.3, 0.5, 0.75};
/// The last resort turns the cue all round in steps of this many degrees.
constexpr double kSweepStep = 0.5;
// Fewer powers than for aimed strokes, because the sweep multiplies them by 720 directions.
constexpr std::array kSweepPowers{0.45, 0.8};
/// Strokes that one search may play.
constexpr int kBudget = 60000;
// Random layouts tried for one plan before it counts as not found. Each gets a solver with a full
// budget of its own.
constexpr int kLayoutTries = 400;

// Lets the list below leave out the layout, which then stays empty and sends the plan to the
// random search.
LegacyPlan row(int pack, int level, int balls, int targets, std::string images, Parking parking, int time, int pole,
               std::vector<double> layout = {}) {
  return {pack, level, balls, targets, std::move(images), parking, time, pole, std::move(layout)};
}

// `images` has one letter fewer than there are balls, as the cue ball has none. The letters choose
// pictures only: the targets are the ids from 1 to `targets`. In 2-2, "KR" with one target makes
// the black ball 1 the target and the red ball 2 the obstacle.
std::vector<LegacyPlan> makePlans() {
  constexpr auto N = Parking::None;
  constexpr auto K = Parking::Rack;
  constexpr int T = 9999;
  return {
      row(1, 1, 7, 6, "RRRRRR", Parking::Row, T, 1),
      row(1, 2, 5, 4, "RRRR", K, T, 3, {0, 0, 0, 160, 0, -160, 220, 0, -300, 0}),
      row(1, 3, 7, 6, "RRRRRR", K, T, 3),
      row(1, 4, 6, 5, "RRRRR", K, T, 3),
      row(1, 5, 8, 6, "RRRRRRR", K, T, 3),
      row(1, 6, 7, 6, "RRRRRR", K, T, 3),
      row(1, 7, 6, 5, "RRRRR", K, T, 3),
      row(1, 8, 8, 7, "RRRRRRR", K, T, 3),
      row(1, 9, 9, 8, "RRRRRRRR", K, T, 3),
      row(1, 10, 13, 12, "RRRRRRRRRRRR", K, T, 3),
      row(2, 1, 3, 1, "RK", N, T, 1),
      row(2, 2, 3, 1, "KR", N, T, 1, {-215, 0, -110, 0, 0, 0}),
      row(2, 3, 5, 2, "RRKK", K, T, 1),
      row(2, 4, 3, 1, "RK", K, T, 1),
      row(2, 5, 3, 1, "RK", N, T, 1),
      row(2, 6, 5, 2, "RRKK", N, T, 1),
      row(2, 7, 7, 2, "KKKKKR", N, T, 1),
      row(2, 8, 7, 2, "RKKKKR", N, T, 1),
      row(2, 9, 10, 5, "RRKRRKKKK", N, T, 1),
      row(2, 10, 11, 5, "KKKKKKRRRR", N, T, 1),
      row(3, 1, 6, 5, "RRRRR", N, 60, 5),
      row(3, 2, 8, 7, "RRRRRRR", N, 60, 5),
      row(3, 3, 9, 8, "RRRRRRRR", N, 60, 5),
      row(3, 4, 10, 9, "RRRRRRRRR", N, 60, 5),
      row(3, 5, 11, 10, "RRRRRRRRRR", N, 60, 5),
      row(3, 6, 13, 12, "RRRRRRRRRRRR", N, 120, 5),
      row(3, 7, 13, 12, "RRRRRRRRRRRR", N, 120, 5),
      row(3, 8, 11, 10, "RRRRRRRRRR", N, 120, 5),
      row(3, 9, 16, 15, "RRRRRRRRRRRRRRR", K, 120, 5),
      row(3, 10, 16, 15, "RRRRRRRRRRRRRRR", N, 120, 5),
      row(4, 1, 6, 3, "RRRKK", N, 60, 5, {-173, 0, -76, 0, 0, 37, 0, -37, 75, 63, 75, -63}),
      row(4, 2, 6, 3, "RRRKK", N, 60, 5),
      row(4, 3, 9, 5, "RRKKRKRR", N, 60, 5),
      row(4, 4, 9, 4, "RRRRKKKK", N, 60, 5),
      row(4, 5, 13, 8, "RRRRRRRRKKKK", N, 60, 5),
      row(4, 6, 11, 6, "KKRRRRKKRR", N, 120, 5),
      row(4, 7, 13, 8, "KKKKRRRRRRRR", N, 120, 5),
      row(4, 8, 15, 6, "RRRRRRKKKKKKKK", N, 120, 5),
      row(4, 9, 13, 8, "RRRRRRRRKKKK", N, 120, 5),
      row(4, 10, 15, 8, "RRKKRRRRRRKKKK", N, 120, 5),
  };
}

// Both ends of the range count. A range whose `first` is above its `last` matches nothing.
bool pottedAny(const physics::ShotResult& shot, int first, int last) {
  return std::ranges::any_of(shot.potted,
                             [&](const physics::Pocketing& drop) { return drop.ball >= first && drop.ball <= last; });
}

// Only the direction of `aim` matters, not its length. The power is rounded up to a whole step of
// `pole_control_wide` before it becomes a fraction again, so the stroke has a pull made of whole
// steps.
physics::Stroke strokeAt(Spot aim, double power) {
  const double pull = std::ceil(power * physics::pole_control_wide);
  const physics::Direction direction = physics::toDirection(unit(aim).real(), unit(aim).imag());
  return {physics::floorFixed(pull / physics::pole_control_wide), direction.x, direction.y};
}

// Depth-first search for a winning series of strokes. It keeps a reference to the table, which
// must outlive it, and spends one budget that is not refilled between branches or calls.
class Solver {
 public:
  Solver(const rozu::LevelTable& table, std::uint64_t seed) : table_(table), random_(seed) {}

  std::optional<std::vector<physics::Stroke>> solve(const Position& start) {
    std::vector<physics::Stroke> strokes;
    if (!search(start, table_.ball_tot_red, strokes)) return std::nullopt;
    return strokes;
  }

 private:
  /// Whether the stroke pots a target and nothing that it must not.
  [[nodiscard]] bool clean(const physics::ShotResult& shot) const {
    // Ids above `ball_tot_red` are obstacles. One target down is enough, and several at once are
    // welcome.
    return !shot.pocketOf(kCueBall) && !pottedAny(shot, table_.ball_tot_red + 1, physics::kBallCount - 1) &&
           pottedAny(shot, 1, table_.ball_tot_red);
  }

  // Accepts a stroke only if it also stays clean when turned by `kMouseAim` to either side. Each
  // simulated play costs one from the budget, so a stroke that fails at once costs one and an
  // accepted one costs three. Running out rejects the stroke, even halfway through these checks.
  std::optional<Play> tryStroke(const Position& at, const physics::Stroke& stroke) {
    if (--budget_ < 0) return std::nullopt;
    Play played = play(at, stroke);
    if (!clean(played.result)) return std::nullopt;
    for (const double off : {-kMouseAim, kMouseAim}) {
      if (--budget_ < 0 || !clean(play(at, turned(stroke, off)).result)) return std::nullopt;
    }
    return played;
  }

  /// Pots aimed by the ghost ball, the straightest first, in a shuffled order of powers.
  std::vector<physics::Stroke> aimedStrokes(const Position& at) {
    struct Aim {
      double cut;
      Spot aim;
    };
    std::vector<Aim> aims;
    const Spot cueBall = at[kCueBall];
    for (int ball = 1; ball <= table_.ball_tot_red; ++ball) {
      if (!at.has(ball)) continue;
      for (int pocket = 0; pocket < physics::kPocketCount; ++pocket) {
        const Spot line = unit(mouthOf(pocket) - at[ball]);
        // The cue ball must meet the target one ball width behind it on the line to the pocket.
        // With the target at (100, 0), a pocket straight along +x and the cue ball at the origin,
        // the aim is (100 - kBallWidth, 0) and the cut is 0.
        const Spot aim = at[ball] - line * kBallWidth - cueBall;
        // Dividing two complex numbers subtracts their angles, so this is the angle between the
        // cue ball's path and the target's, the same for cuts to the left and to the right.
        const double cut = std::abs(std::arg(line / aim)) / kDegree;
        if (cut < kThinnestCut) aims.push_back({cut, aim});
      }
    }
    std::ranges::sort(aims, {}, &Aim::cut);
    std::vector<physics::Stroke> strokes;
    for (const Aim& each : aims) {
      // A copy, because the shuffle works in place and `kPowers` is constant.
      std::array powers = kPowers;
      random_.shuffle(powers);
      for (const double power : powers) strokes.push_back(strokeAt(each.aim, power));
    }
    return strokes;
  }

  // Ignores where the balls stand: 720 directions at two powers give 1440 strokes.
  std::vector<physics::Stroke> sweep() {
    std::vector<physics::Stroke> strokes;
    for (double degrees = 0; degrees < 360; degrees += kSweepStep) {
      for (const double power : kSweepPowers) strokes.push_back(strokeAt(std::polar(1.0, degrees * kDegree), power));
    }
    return strokes;
  }

  // Extends `strokes` until no target is left. On success it holds the whole series; on failure it
  // is as it was on entry, because each stroke that leads nowhere is taken off again.
  bool search(const Position& at, int targetsLeft, std::vector<physics::Stroke>& strokes) {
    if (targetsLeft == 0) return true;
    for (const bool lastResort : {false, true}) {
      // The sweep is built only after all aimed strokes from this position have failed, including
      // whatever was searched beyond them.
      for (const physics::Stroke& stroke : lastResort ? sweep() : aimedStrokes(at)) {
        // Once the budget is spent, all levels of the recursion give up here instead of running
        // through their remaining strokes.
        if (budget_ < 0) return false;
        const std::optional<Play> played = tryStroke(at, stroke);
        if (!played) continue;
        strokes.push_back(stroke);
        // A stroke may pot several targets. The cue ball's id would also pass this test, but
        // `clean` has already ruled out that it dropped.
        const int potted =
            static_cast<int>(std::ranges::count_if(played->result.potted, [this](const physics::Pocketing& drop) {
              return drop.ball <= table_.ball_tot_red;
            }));
        if (search(played->end(), targetsLeft - potted, strokes)) return true;
        strokes.pop_back();
      }
    }
    return false;
  }

  const rozu::LevelTable& table_;
  base::Random random_;
  int budget_ = kBudget;
};

// Draws spots in whole pixels and drops those too near a ball or a pocket. It goes on until
// `balls` of them stand, so the number asked for must fit on the cloth at this spacing.
std::vector<Spot> randomLayout(int balls, base::Random& random) {
  std::vector<Spot> spots;
  while (std::ssize(spots) < balls) {
    const Spot spot{std::round(random.real(kMinX, kMaxX)), std::round(random.real(kMinY, kMaxY))};
    const bool roomy = std::ranges::all_of(spots, [&](Spot other) { return std::abs(other - spot) >= kSpacing; });
    if (roomy && distanceToPockets(spot) > kSpacing) spots.push_back(spot);
  }
  return spots;
}

}  // namespace

const std::vector<LegacyPlan>& legacyPlans() {
  // Built on the first call and kept until the program ends, so pointers to single plans stay
  // valid.
  static const std::vector<LegacyPlan> plans = makePlans();
  return plans;
}

// All of these lie far outside the cloth, whose random spots end at x 415 and y 196. The rack has
// 14 of them, the row 9.
std::vector<Spot> parkingSpots(Parking parking) {
  switch (parking) {
    case Parking::None:
      return {};
    case Parking::Rack:
      return {{1239, 13},  {1240, -13}, {1263, 26}, {1264, 0},  {1263, -26}, {1289, 39},  {1287, 13},
              {1288, -13}, {1287, -39}, {1313, 52}, {1314, 26}, {1315, 0},   {1314, -26}, {1314, -52}};
    case Parking::Row:
      return {{-49.9951171875, 1270}, {0, 1270},   {50.00244140625, 1270},
              {100.0048828125, 1270}, {150, 1270}, {200.00244140625, 1270},
              {250.0048828125, 1270}, {300, 1270}, {350.00244140625, 1270}};
  }
  return {};
}

rozu::LevelTable legacyTable(const LegacyPlan& plan, const std::vector<Spot>& balls) {
  rozu::LevelTable table;
  table.ball_tot = plan.balls;
  table.ball_tot_red = plan.targets;
  table.time = plan.time;
  table.pole = plan.pole;
  table.RuleRes = std::string(rozu::kChallengeRules);
  table.ball_res[kCueBall] = rozu::ballMapUri(0);
  // `images` starts with ball 1, hence the shift by one. `at` throws if the string is too short
  // for the number of balls.
  for (int ball = 1; ball < plan.balls; ++ball) {
    table.ball_res[ball] = rozu::ballMapUri(plan.images.at(static_cast<std::size_t>(ball - 1)) == 'R' ? 17 : 16);
  }
  // A table whose given spots run short (1-5) stands its last balls on the parking spots.
  std::vector<Spot> listed = balls;
  for (const Spot spot : parkingSpots(plan.parking)) listed.push_back(spot);
  // `ball_map` is flat: ball n has its x at index 2n and its y right after. Table 1-5 has 8 balls
  // but 7 drawn spots, so its ball 7 takes the first parking spot, (1239, 13).
  for (const Spot spot : listed) {
    table.ball_map.push_back(spot.real());
    table.ball_map.push_back(spot.imag());
  }
  return table;
}

Position legacyStart(const rozu::LevelTable& table) { return {table.layout(), table.offTable()}; }

std::optional<std::vector<physics::Stroke>> solveLegacy(const rozu::LevelTable& table, std::uint64_t seed) {
  return Solver(table, seed).solve(legacyStart(table));
}

std::optional<LegacyLevel> searchLegacy(const LegacyPlan& plan, std::uint64_t seed) {
  base::Random random(seed);
  // A given layout gets a single attempt, since it would be the same table each time.
  for (int attempt = 0; attempt < (plan.layout.empty() ? kLayoutTries : 1); ++attempt) {
    std::vector<Spot> balls;
    if (plan.layout.empty()) {
      // Table 1-5 keeps its obstacle, the last ball, on the first parking spot.
      const int onCloth = plan.packageid == 1 && plan.levelid == 5 ? plan.balls - 1 : plan.balls;
      balls = randomLayout(onCloth, random);
    } else {
      for (std::size_t i = 0; i + 1 < plan.layout.size(); i += 2)
        balls.emplace_back(plan.layout[i], plan.layout[i + 1]);
    }
    rozu::LevelTable table = legacyTable(plan, balls);
    // Each attempt draws a fresh seed for the solver from the same generator, so the whole series
    // still follows from `seed`.
    if (auto strokes = solveLegacy(table, random.next())) return LegacyLevel{std::move(table), std::move(*strokes)};
  }
  return std::nullopt;
}

std::string legacyFile(const rozu::LevelTable& table) {
  std::vector<std::string> pairs;
  // One "x, y" pair to a line, the parking spots included.
  for (std::size_t i = 0; i + 1 < table.ball_map.size(); i += 2) {
    pairs.push_back(
        fmt::format("{}, {}", protocol::toJson(table.ball_map[i]), protocol::toJson(table.ball_map[i + 1])));
  }
  return fmt::format(R"({{
  "ball_tot": {}, "ball_tot_red": {}, "time": {}, "pole": {}, "queue": false,
  "PoolClass": "PoolChallenge", "PoolClassRes": "game.PoolChallenge", "RuleRes": "{}",
  "ball_map": [
    {}],
  "ball_res": {}
}}
)",
                     table.ball_tot, table.ball_tot_red, table.time, table.pole, rozu::kChallengeRules,
                     fmt::join(pairs, ",\n    "), protocol::toJson(table.ball_res));
}

}  // namespace author
