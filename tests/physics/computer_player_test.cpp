#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "physics/geometry.h"
#include "physics/racks.h"
#include "physics/random_tables.h"
#include "physics/scene.h"

namespace physics {
namespace {

constexpr std::array kSolids{1, 2, 3, 4, 5, 6, 7};
constexpr Point kLowest = table2physics({-kPlacementHalfSize.x, -kPlacementHalfSize.y});
constexpr Point kHighest = table2physics(kPlacementHalfSize);
constexpr Area kAnywhere{kLowest, kHighest};
constexpr Area kHeadArea{kLowest, {table2physics({kHeadAreaEdge, 0}).x, kHighest.y}};

ShotResult computerPlays(Table table, const std::vector<int>& targets) {
  return playShot(table, asPlayedByComputer(table.doAI(targets)));
}

bool isLegalPot(const ShotResult& shot) {
  const auto isSolid = [](int ball) { return ball >= 1 && ball <= 7; };
  const bool potsASolid = std::ranges::any_of(shot.potted, [&](const Pocketing& pot) { return isSolid(pot.ball); });
  return isSolid(shot.firstBall().value_or(0)) && potsASolid && !shot.pocketOf(kCueBall) && !shot.pocketOf(kEightBall);
}

/// The sweeps that a choice may take: its budget, and the rehearsal under way when it is reached, which finishes first.
constexpr std::int64_t kMostEffort = 340'000;
constexpr std::int64_t kBoxedInMedianEffort = 100'000;

TEST(ComputerPlayer, PrefersTheClearPotToTheNearestBall) {
  const Table table = tableWith({{0, {0, 0}}, {1, {-60, 0}}, {9, {-90, 14}}, {10, {-90, -14}}, {2, {330, 120}}});
  EXPECT_EQ(computerPlays(table, {1, 2}).pocketOf(2), 2);
}

TEST(ComputerPlayer, DoesNotFollowAStraightPotIn) {
  const Table table = tableWith({{0, {0, -100}}, {8, {0, 195}}});
  const ShotResult shot = computerPlays(table, {8});
  EXPECT_EQ(shot.pocketOf(8), 0);
  EXPECT_EQ(shot.pocketOf(kCueBall), std::nullopt);
}

TEST(ComputerPlayer, EscapesASnookerOffACushion) {
  const Table table = tableWith({{0, {-200, 0}}, {9, {-160, 0}}, {10, {-160, 27}}, {11, {-160, -27}}, {1, {200, 0}}});
  const ShotResult shot = computerPlays(table, {1});
  EXPECT_EQ(shot.firstBall(), 1);
  EXPECT_EQ(shot.pocketOf(kCueBall), std::nullopt);
}

TEST(ComputerPlayer, BreaksHard) {
  Table table;
  table.init(kClubRack);
  const std::vector open{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
  EXPECT_NEAR(asPlayedByComputer(table.doAI(open)).vigor, ONE, 2);
  EXPECT_EQ(computerPlays(table, open).firstBall(), 1);
}

TEST(ComputerPlayer, RollsHarmlesslyWithNothingToShootAt) {
  const Table table = tableWith({{0, {400, 190}}, {1, {-350, 270}}, {2, {-300, 1270}}});
  for (const std::vector<int>& targets : {std::vector<int>{}, {1, 2, 3}}) {
    const ShotResult shot = computerPlays(table, targets);
    EXPECT_GT(shot.steps, 1);
    EXPECT_TRUE(shot.potted.empty());
  }
}

TEST(ComputerPlayer, PotsMostlyAndHardlyEverFouls) {
  constexpr int kTables = 1000;
  base::Random random(4);
  int pots = 0;
  int fouls = 0;
  for (int i = 0; i < kTables; ++i) {
    const ShotResult shot = computerPlays(randomTable(random, kBallCount), {1, 2, 3});
    if (shot.pocketOf(1) || shot.pocketOf(2) || shot.pocketOf(3)) ++pots;
    if (shot.firstBall().value_or(kEightBall) > 3 || shot.pocketOf(kCueBall) || shot.pocketOf(kEightBall)) ++fouls;
  }
  EXPECT_GT(pots, kTables * 2 / 3);
  EXPECT_LE(fouls, 2);
}

// Three or four stripes touch the cue ball, so no stroke is legal. It used to play the first miss it tried, a hard one
// that sank the 8 or the cue ball in one table of twenty-five, after searching for tens of milliseconds. Its effort is
// counted in sweeps, the same on every machine: a few thousand at the median, where a whole search takes 320,000.
TEST(ComputerPlayer, BoxedInItFoulsSoftlyAndSoon) {
  base::Random random(5);
  std::vector<std::int64_t> efforts;
  for (int i = 0; i < 200; ++i) {
    const Table table = boxedInTable(random);
    const Stroke stroke = table.doAI(kSolids, &efforts.emplace_back());
    Table played = table;
    const ShotResult shot = playShot(played, asPlayedByComputer(stroke));
    EXPECT_FALSE(shot.pocketOf(kEightBall) || shot.pocketOf(kCueBall)) << "table " << i;
  }
  std::ranges::sort(efforts);
  EXPECT_LT(efforts[efforts.size() / 2], kBoxedInMedianEffort);
  EXPECT_LE(efforts.back(), kMostEffort);
}

TEST(ComputerPlayer, TakesTheBallInHandForAStraightPot) {
  base::Random random(6);
  for (const Area area : {kAnywhere, kHeadArea}) {
    constexpr int kTables = 100;
    int pots = 0;
    for (int i = 0; i < kTables; ++i) {
      // Left boxed in, which is where a player who fouls on purpose would leave it.
      const Table table = boxedInTable(random);
      const Placement placement = table.doAIWithBallInHand(kSolids, area);
      EXPECT_TRUE(area.contains(placement.cueBall)) << "table " << i;
      Table placed = table;
      EXPECT_TRUE(placed.freeBall(placement.cueBall)) << "table " << i;
      pots += isLegalPot(playShot(placed, asPlayedByComputer(placement.stroke))) ? 1 : 0;
    }
    EXPECT_GE(pots, kTables * 9 / 10);
  }
}

// Ball 5 is walled in by the rack, so no spot has a legal stroke.
TEST(ComputerPlayer, KeepsTheBallWhereItLiesWhenNoSpotHasALegalStroke) {
  Table table;
  table.init(kDefaultRack);
  EXPECT_EQ(table.doAIWithBallInHand(std::array{5}, kAnywhere).cueBall, kDefaultRack[kCueBall]);
}

/// What a stroke did to a player of `targets`.
enum class Verdict { Miss, HarmfulTouch, Foul, Legal, Pot };

Verdict verdictOf(const ShotResult& shot, BallMask targets) {
  const std::optional<int> first = shot.firstBall();
  if (!first) return Verdict::Miss;
  if (shot.pocketOf(kCueBall) || shot.pocketOf(kEightBall)) return Verdict::HarmfulTouch;
  if (!contains(targets, *first)) return Verdict::Foul;
  const bool pots = std::ranges::any_of(shot.potted, [&](const Pocketing& pot) { return contains(targets, pot.ball); });
  return pots ? Verdict::Pot : Verdict::Legal;
}

BallMask maskOf(std::span<const int> balls) {
  BallMask mask = 0;
  for (const int ball : balls) mask |= physics::maskOf(ball);
  return mask;
}

/// The best that plain strokes straight at a ball's centre, or a third of a ball to either side, at a range of powers
/// achieve from where the cue ball lies: more than the computer tries, so what it misses here it could have done.
Verdict bestPlainStroke(const Table& table, BallMask targets) {
  Verdict best = Verdict::Miss;
  const TablePoint cue = pixelsOf(table, kCueBall);
  for (int ball = 1; ball < kBallCount; ++ball) {
    if (contains(table.offTable(), ball)) continue;
    const TablePoint centre = pixelsOf(table, ball);
    const double straight = bearing(cue, centre);
    const double third = std::asin(std::min(1.0, 2 * kBallRadius / 3 / distance(cue, centre))) / kDegree;
    for (const double degrees : {straight, straight + third, straight - third}) {
      for (const double played : {0.04, 0.07, 0.1, 0.15, 0.2, 0.3, 0.45, 0.6}) {
        Table trial = table;
        best = std::max(best, verdictOf(playShot(trial, stroke(played, degrees)), targets));
        if (best >= Verdict::Legal) return best;
      }
    }
  }
  return best;
}

/// Whether, with the ball in hand in `area`, some spot close to a target on any side has a legal plain stroke at it.
bool hasALegalStrokeInHand(const Table& table, BallMask targets, const Area& area) {
  for (const int target : {1, 2, 3, 4, 5, 6, 7}) {
    if (!contains(targets, target) || contains(table.offTable(), target)) continue;
    const TablePoint centre = pixelsOf(table, target);
    for (int side = 0; side < 360; side += 10) {
      for (const double range : {1.05, 1.5, 2.5, 4.0}) {
        const double away = range * 2 * kBallRadius;
        const TablePoint spot{centre.x + away * std::cos(side * kDegree), centre.y + away * std::sin(side * kDegree)};
        Table trial = table;
        if (!area.contains(table2physics(spot)) || !trial.freeBall(table2physics(spot))) continue;
        for (const double played : {0.1, 0.25, 0.45}) {
          Table shot = trial;
          if (verdictOf(playShot(shot, stroke(played, side + 180.0)), targets) >= Verdict::Legal) return true;
        }
      }
    }
  }
  return false;
}

struct Fixture {
  const char* name;
  Placements balls;
  bool ballInHand = false;
  Verdict atLeast = Verdict::Legal;
};

TEST(ComputerPlayer, PlaysTheBestItCanOnHardTables) {
  const std::array<Fixture, 3> fixtures{{
      // Today's kick along the table stopped after two cushions short of every ball.
      {"its ball walled in, and no legal stroke",
       {{0, {374.05, 38.80}},
        {1, {19.56, 106.68}},
        {8, {387.02, -185.95}},
        {9, {42.25, 119.26}},
        {10, {6.60, 129.15}},
        {11, {-3.12, 94.11}},
        {12, {32.14, 84.00}},
        {13, {-347.63, -19.69}},
        {14, {299.33, 193.03}},
        {15, {289.13, 1.00}}},
       false,
       Verdict::Foul},
      {"its balls frozen on a rail between stripes, and the cue ball boxed in",
       {{0, {-368.57, 50.42}},
        {1, {-419.00, 11.26}},
        {2, {-419.00, 114.46}},
        {8, {67.05, -30.41}},
        {9, {-419.00, -14.68}},
        {10, {-419.00, 37.19}},
        {11, {-419.00, 88.53}},
        {12, {-419.00, 140.40}},
        {13, {-357.20, 27.11}},
        {14, {-357.20, 73.73}},
        {15, {-394.49, 51.33}}},
       true},
      // Stripes stand where the cue ball would go straight behind ball 1, a ball and a half and four balls back.
      {"a pot into the corner only at a cut or from close up",
       {{0, {-200, 0}},
        {1, {400, 190}},
        {8, {-300, -150}},
        {9, {346.5, 153.4}},
        {10, {293.1, 116.8}},
        {11, {-200, 25.93}},
        {12, {-222.46, -12.97}},
        {13, {-177.54, -12.97}}},
       true,
       Verdict::Pot},
  }};
  for (const Fixture& fixture : fixtures) {
    const Table table = tableWith(fixture.balls);
    const auto& targets = kSolids;
    Table played = table;
    if (fixture.ballInHand) {
      const Placement placement = table.doAIWithBallInHand(targets, kAnywhere);
      ASSERT_TRUE(played.freeBall(placement.cueBall)) << fixture.name;
      const Verdict verdict = verdictOf(playShot(played, asPlayedByComputer(placement.stroke)), maskOf(targets));
      EXPECT_GE(verdict, fixture.atLeast) << fixture.name;
    } else {
      const Verdict verdict = verdictOf(playShot(played, asPlayedByComputer(table.doAI(targets))), maskOf(targets));
      EXPECT_GE(verdict, fixture.atLeast) << fixture.name;
    }
  }
}

// Over tables on which its balls are walled in, frozen on rails or boxed in with the cue ball, it fouls with the ball
// in hand only where no spot has a legal stroke, and then, as it does from where the cue ball lies, it touches a ball
// where some touch is harmless.
TEST(ComputerPlayer, FoulsOnlyWhereItMustAndThenTouchesABall) {
  const BallMask solids = maskOf(kSolids);
  base::Random random(9);
  int legalInHand = 0;
  int fouls = 0;
  std::int64_t mostEffort = 0;
  for (int i = 0; i < 240; ++i) {
    const Table table = i % 3 == 0 ? railBoundTable(random) : i % 3 == 1 ? walledInTable(random) : boxedInTable(random);
    const Area area = i % 6 < 3 ? kAnywhere : kHeadArea;
    std::int64_t effort = 0;
    const Placement placement = table.doAIWithBallInHand(kSolids, area, &effort);
    mostEffort = std::max(mostEffort, effort);
    Table placed = table;
    ASSERT_TRUE(area.contains(placement.cueBall) && placed.freeBall(placement.cueBall)) << "table " << i;
    Table inHand = placed;
    const Verdict fromThere = verdictOf(playShot(inHand, asPlayedByComputer(placement.stroke)), solids);
    if (hasALegalStrokeInHand(table, solids, area)) {
      ++legalInHand;
      EXPECT_GE(fromThere, Verdict::Legal) << "table " << i;
    }
    if (fromThere == Verdict::Miss) {
      EXPECT_LT(bestPlainStroke(placed, solids), Verdict::Foul) << "table " << i;
    }

    Table played = table;
    const Verdict whereItLies = verdictOf(playShot(played, asPlayedByComputer(table.doAI(kSolids))), solids);
    if (whereItLies == Verdict::Miss) {
      EXPECT_LT(bestPlainStroke(table, solids), Verdict::Foul) << "table " << i;
    }
    fouls += whereItLies == Verdict::Foul ? 1 : 0;
  }
  // Most have a legal stroke somewhere, and from where the cue ball lies most have none.
  EXPECT_GT(legalInHand, 150);
  EXPECT_GT(fouls, 200);
  EXPECT_LE(mostEffort, kMostEffort);
}

}  // namespace
}  // namespace physics
