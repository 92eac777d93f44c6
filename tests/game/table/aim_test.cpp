/*
 * Checks the parts that turn a player's input into table state: the aim's angle, the sweep of a
 * dragging finger, the pocketing animation and the placing of a ball in hand. Aim and DragSweep
 * keep state between calls, so their steps depend on the ones before. Placement reads and changes
 * a physics table.
 */
#include "game/table/aiming/aim.h"

#include <cmath>

#include <gtest/gtest.h>

#include "game/table/balls/pocketing.h"
#include "game/table/rules/ball_in_hand.h"
#include "physics/racks.h"

namespace rozu {
namespace {

TEST(Aim, BuildsUpAfterEveryChangeOfDirection) {
  Aim aim;
  aim.pointAt(1);
  const TablePoint clockwise{std::cos(0.1), -std::sin(0.1)};
  // The first turn in a direction moves nothing; each further one adds a fifth, up to the full
  // step of 0.03.
  for (const double share : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.0}) {
    const double before = aim.rotation();
    aim.turn(clockwise, AimSpeed::Common);
    EXPECT_NEAR(aim.rotation() - before, 0.03 * share, 1e-12);
  }
  const double before = aim.rotation();
  // Reversing starts the build-up again, so the second turn gives a fifth of the fast step of
  // 0.05.
  aim.turn({clockwise.x, -clockwise.y}, AimSpeed::Fast);
  EXPECT_EQ(aim.rotation(), before);
  aim.turn({clockwise.x, -clockwise.y}, AimSpeed::Fast);
  EXPECT_NEAR(aim.rotation() - before, -0.05 * 0.2, 1e-12);
}

TEST(DragSweep, GlidesOnAfterTheFingerStopsAndSkipsTheCentre) {
  const StagePoint centre{100, 100};
  DragSweep sweep({200, 100});
  const double first = sweep.step({200, 90}, centre)->y;
  EXPECT_NEAR(first, std::sin(std::atan(0.1)), 1e-12) << "upward on the right is counter-clockwise";
  // The finger has not moved, yet the sweep goes on with 0.7 of the last turn.
  EXPECT_NEAR(sweep.step({200, 90}, centre)->y, 0.7 * first, 1e-3);
  EXPECT_FALSE(sweep.step(centre, centre));
  // The centre has no direction, so the step after it has nothing to measure from either.
  EXPECT_FALSE(sweep.step({200, 90}, centre));
}

TEST(Pocketing, ChoosesItsActionBySpeedAndEntry) {
  // The speeds sit on both sides of the limits: 30000 is still small, 100000 already big. The side
  // does not follow from x alone, as {20, -5} gives left.
  EXPECT_EQ(pocketingAction({0, 27}, 30000), "action_small");
  EXPECT_EQ(pocketingAction({15, 20}, 30001), "action_normal_right");
  EXPECT_EQ(pocketingAction({-15, 20}, 99999), "action_normal_left");
  EXPECT_EQ(pocketingAction({20, -5}, 100000), "action_big_left");
}

TEST(BallInHand, KeepsToItsAreaAndOffOtherBalls) {
  physics::Table table;
  table.init(physics::kClubRack);
  const auto at = [](double x, double y) { return table2physics({x, y}); };

  // The wish lies far outside and is pulled back to the nearest limits on both axes.
  EXPECT_TRUE(placeInHand(table, 0, {900, -900}, PlacementArea::Cloth));
  EXPECT_EQ(table.getPosition(0), at(419, -203));
  EXPECT_TRUE(placeInHand(table, 0, {0, 50}, PlacementArea::HeadArea));
  EXPECT_EQ(table.getPosition(0), at(-215, 50));

  // Ball 1 now occupies the limit to which (900, 0) is pulled back.
  table.freeBall(at(419, 0), 1);
  EXPECT_FALSE(placeInHand(table, 0, {900, 0}, PlacementArea::Cloth));
  EXPECT_EQ(table.getPosition(0), at(-215, 50)) << "a refused spot is not remembered, even on a limit";

  // Lying in a pocket, the cue ball cannot simply stay put when the wished spot is refused.
  table.freeBall(at(446, 230), 0);
  EXPECT_FALSE(placeInHand(table, 0, {264, 0}, PlacementArea::Cloth));
  EXPECT_TRUE(table.freeBall(table.getPosition(0))) << "from a pocket it takes a free spot";
  EXPECT_NEAR(physics2table(table.getPosition(0)).x, 264, 90);
}

}  // namespace
}  // namespace rozu
