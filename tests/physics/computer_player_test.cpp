#include <gtest/gtest.h>

#include "physics/racks.h"
#include "physics/random_tables.h"
#include "physics/scene.h"

namespace physics {
namespace {

ShotResult computerPlays(Table table, const std::vector<int>& targets) {
  return playShot(table, asPlayedByComputer(table.doAI(targets)));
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

}  // namespace
}  // namespace physics
