/*
 * Checks the aiming line that Table::sight predicts, first on small layouts whose answer follows
 * from geometry, then against the shots themselves on random tables.
 */
#include <gtest/gtest.h>

#include "physics/geometry.h"
#include "physics/random_tables.h"
#include "physics/scene.h"

namespace physics {
namespace {

// As a share of the speed before the hit, where 1 is all of it.
double lengthOf(Direction path) { return std::hypot(path.x, path.y) / ONE; }

TEST(Sight, SplitsTheSpeedByTheThicknessOfTheHit) {
  const Sight full = tableWith({{0, {-100, 0}}, {4, {0, 0}}}).sight(toward(0));
  EXPECT_EQ(full.ball, 4);
  EXPECT_NEAR(physics2table(full.ghost).x, -2 * kBallRadius, 0.02);
  EXPECT_LT(lengthOf(full.cuePath), 0.02);
  EXPECT_NEAR(lengthOf(full.ballPath), 1, 0.02);

  // The centres pass one radius apart and touch at two, so the line between them stands at
  // asin(0.5), 30 degrees. The cue ball leaves at right angles to it with sin(30), half of the
  // speed.
  const Sight half = tableWith({{0, {-100, 0}}, {4, {0, kBallRadius}}}).sight(toward(0));
  EXPECT_NEAR(bearing(half.ballPath), 30, 0.1);
  EXPECT_NEAR(bearing(half.cuePath), -60, 1);
  EXPECT_NEAR(lengthOf(half.cuePath), 0.5, 0.01);
}

TEST(Sight, EndsInAPocket) {
  const Sight sight = tableWith({{0, {0, 0}}}).sight(toward(90));
  EXPECT_EQ(sight.ball, std::nullopt);
  EXPECT_NEAR(physics2table(sight.ghost).y, hole[0].centre.y - hole[0].radius, 0.02);
  EXPECT_EQ(sight.cuePath, Direction{});
}

TEST(Sight, TouchingBallBlocksOnlyTheWayTowardIt) {
  // At 25.5 pixels the balls are already closer than two radii. An aim of 60 degrees still closes
  // in on ball 1, so the path ends where it starts, while 100 degrees leads away from it.
  const Table table = tableWith({{0, {0, 0}}, {1, {25.5, 0}}});
  EXPECT_EQ(table.sight(toward(60)).ball, 1);
  EXPECT_EQ(table.sight(toward(60)).ghost, Point{});
  EXPECT_EQ(table.sight(toward(100)).ball, std::nullopt);
}

TEST(Sight, AgreesWithTheShot) {
  base::Random random(3);
  int pathsCompared = 0;
  for (int i = 0; i < 5000; ++i) {
    SCOPED_TRACE(i);
    Table table = randomTable(random, kBallCount);
    const double aim = random.real(0, 360);
    const Sight sight = table.sight(toward(aim));
    table.hit(stroke(random.real(0.3, 1), aim, 0, random.real(-0.5, 0.5)));
    const Step step = runToEvent(table);
    const std::size_t events = step.contacts.size() + step.cushions.size() + step.potted.size();
    if (sight.ball) {
      ASSERT_FALSE(step.contacts.empty());
      ASSERT_EQ(step.contacts[0].b, *sight.ball);
    }
    // With several events in one step, the places and speeds after it no longer show the first one
    // alone.
    if (events != 1) continue;
    ASSERT_EQ(sight.ball.has_value(), !step.contacts.empty());
    if (!step.potted.empty()) {
      EXPECT_LT(distance(pixelsOf(table, kCueBall), physics2table(sight.ghost)), 0.1);
      continue;
    }

    // Tried on a copy, because a fresh contact in the next step would spoil the direction that
    // motionOf reads from that same step. Below 3 pixels a step the direction is too coarse to
    // compare.
    Table later = table;
    const Step next = later.update();
    const Motion motion = motionOf(table, sight.ball.value_or(kCueBall));
    if (!next.contacts.empty() || !next.cushions.empty() || motion.speed < 3) continue;
    // After a cushion the ball's roll has already begun to bend its path.
    EXPECT_LT(angleBetween(motion.bearing, bearing(sight.ball ? sight.ballPath : sight.cuePath)), sight.ball ? 0.3 : 3);
    ++pathsCompared;
  }
  // Keeps the test from passing merely because the filters above skipped nearly everything.
  EXPECT_GT(pathsCompared, 3000);
}

}  // namespace
}  // namespace physics
