#include <algorithm>
#include <ctime>

#include <gtest/gtest.h>

#include "physics/geometry.h"
#include "physics/racks.h"
#include "physics/random_tables.h"
#include "physics/scene.h"
#include "support/sanitizers.h"

namespace physics {
namespace {

constexpr std::array kSolids{1, 2, 3, 4, 5, 6, 7};

ShotResult computerPlays(Table table, const std::vector<int>& targets) {
  return playShot(table, asPlayedByComputer(table.doAI(targets)));
}

bool isLegalPot(const ShotResult& shot) {
  const auto isSolid = [](int ball) { return ball >= 1 && ball <= 7; };
  const bool potsASolid = std::ranges::any_of(shot.potted, [&](const Pocketing& pot) { return isSolid(pot.ball); });
  return isSolid(shot.firstBall().value_or(0)) && potsASolid && !shot.pocketOf(kCueBall) && !shot.pocketOf(kEightBall);
}

/// The physics is optimised in every build, but under the sanitizers it takes some fifteen times as long.
constexpr double kSlowdown = support::kSanitized ? 20 : 1;

double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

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
// that sank the 8 or the cue ball in one table of twenty-five, after searching for tens of milliseconds.
TEST(ComputerPlayer, BoxedInItFoulsSoftlyAndSoon) {
  base::Random random(5);
  std::vector<double> milliseconds;
  for (int i = 0; i < 200; ++i) {
    const Table table = boxedInTable(random);
    const double start = threadMilliseconds();
    const Stroke stroke = table.doAI(kSolids);
    milliseconds.push_back(threadMilliseconds() - start);
    Table played = table;
    const ShotResult shot = playShot(played, asPlayedByComputer(stroke));
    EXPECT_FALSE(shot.pocketOf(kEightBall) || shot.pocketOf(kCueBall)) << "table " << i;
  }
  std::ranges::sort(milliseconds);
  EXPECT_LT(milliseconds[milliseconds.size() / 2], 2 * kSlowdown);
  EXPECT_LT(milliseconds.back(), 8 * kSlowdown);
}

TEST(ComputerPlayer, TakesTheBallInHandForAStraightPot) {
  constexpr Point kLowest = table2physics({-kPlacementHalfSize.x, -kPlacementHalfSize.y});
  constexpr Point kHighest = table2physics(kPlacementHalfSize);
  constexpr Area kAnywhere{kLowest, kHighest};
  constexpr Area kHeadArea{kLowest, {table2physics({kHeadAreaEdge, 0}).x, kHighest.y}};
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

TEST(ComputerPlayer, KeepsTheBallWhereItLiesWithNoStraightPotToPlaceItFor) {
  Table table;
  table.init(kDefaultRack);
  const Area anywhere{table2physics({-kPlacementHalfSize.x, -kPlacementHalfSize.y}), table2physics(kPlacementHalfSize)};
  EXPECT_EQ(table.doAIWithBallInHand(std::array{5}, anywhere).cueBall, kDefaultRack[kCueBall]);
}

}  // namespace
}  // namespace physics
