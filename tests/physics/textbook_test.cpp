/*
 * Compares simulated motion with results of classical billiard mechanics, from sliding and rolling
 * to spin and rebounds. The tests place one or two balls, strike, and then advance a fixed number
 * of steps or up to the first event. After that they read a ball's bearing, speed, position or
 * rotation and allow a small tolerance.
 */
#include <gtest/gtest.h>

#include "physics/scene.h"

namespace physics {
namespace {

TEST(Textbook, CentreHitSettlesToFiveSeventhsOfItsSpeed) {
  Table table = tableWith({{0, {-400, 0}}});
  table.hit(stroke(0.4, 0));
  const double initial = motionOf(table, 0).speed;
  EXPECT_NEAR(initial * kStepsPerSecond / VScale, 0.4 * 0.65 / 0.15, 0.002);
  runSteps(table, 14);
  // A ball struck through its centre slides without turning until friction makes it roll, which
  // leaves 5/7, about 0.714, of its speed. Rolling then costs far less, hence the bound of 0.7 ten
  // steps later.
  EXPECT_NEAR(motionOf(table, 0).speed / initial, 5.0 / 7, 0.002);
  runSteps(table, 10);
  EXPECT_GT(motionOf(table, 0).speed / initial, 0.7);
}

TEST(Textbook, StunShotPartsTheBallsAtARightAngle) {
  Table table = tableWith({{0, {-130, 0}}, {1, {-100, 16}}});
  // Positive ty is back spin. This trace of it is meant to wear off on the way, because a cue ball
  // that already rolls would curve off the right angle.
  table.hit(stroke(0.4, 0, 0, 0.04));
  runToEvent(table);
  runSteps(table, 12);
  EXPECT_NEAR(angleBetween(motionOf(table, 0).bearing, motionOf(table, 1).bearing), 90, 2);
}

TEST(Textbook, RollingHalfBallHitTurnsTheCueBallBy34Degrees) {
  // An offset of one radius between centres two radii apart puts the line of contact at 30
  // degrees, since the sine is 1/2.
  Table table = tableWith({{0, {-400, 0}}, {1, {-100, -kBallRadius}}});
  table.hit(stroke(0.3, 0));
  runToEvent(table);
  // The cue ball first leaves along the tangent, and its remaining roll needs these steps to bend
  // it to the final bearing.
  runSteps(table, 15);
  EXPECT_NEAR(motionOf(table, 0).bearing, 34, 1);
}

TEST(Textbook, TopSpinFollowsAndBackSpinDraws) {
  const auto travelAfterFullHit = [](double ty) {
    Table table = tableWith({{0, {-60, 0}}, {1, {0, 0}}});
    table.hit(stroke(0.5, 0, 0, ty));
    runSteps(table, 30);
    // At a full contact the cue ball's centre is two radii short of the origin, so this measures
    // travel from the contact point.
    return pixelsOf(table, 0).x + 2 * kBallRadius;
  };
  EXPECT_GT(travelAfterFullHit(-1), 60);
  EXPECT_NEAR(travelAfterFullHit(0.1), 0, 10);
  EXPECT_LT(travelAfterFullHit(1), -60);
}

/// The bearing on which a ball leaves the top rail.
double reboundFromTopRail(double aim, double tx) {
  Table table = tableWith({{0, {-300, 100}}});
  table.hit(stroke(0.5, aim, tx));
  runToEvent(table);
  return motionOf(table, 0).bearing;
}

TEST(Textbook, SideSpinSteersARebound) {
  EXPECT_NEAR(reboundFromTopRail(90, 0), -90, 0.1);
  EXPECT_GT(reboundFromTopRail(90, 1), -80);
  EXPECT_LT(reboundFromTopRail(90, -1), -100);
  for (const double aim : {30, 45, 60, 75}) {
    EXPECT_NEAR(reboundFromTopRail(aim, 0), -aim, 4) << aim;
    // More side spin must never turn the rebound back by more than a tenth of a degree per step.
    for (int tenths = -10; tenths < 10; ++tenths) {
      EXPECT_LE(reboundFromTopRail(aim, tenths / 10.0), reboundFromTopRail(aim, (tenths + 1) / 10.0) + 0.1)
          << aim << " " << tenths;
    }
  }
}

TEST(Textbook, SurfaceTurnsTheWayTheBallRolls) {
  for (const double aim : {0, 90}) {
    Table table = tableWith({{0, {0, 0}}});
    table.hit(stroke(0.02, aim, 0, -1));
    runSteps(table, 30);
    // Rolling without slipping turns the ball by distance over radius. A quaternion holds half
    // that angle, so a quarter turn gives w = cos 45°, about 0.707.
    const double angle = distance({0, 0}, pixelsOf(table, 0)) / kBallRadius;
    const auto [w, x, y, z] = table.getRotate(0);
    // Rolling to the right turns a ball about +y, rolling up the table about -x.
    EXPECT_NEAR(aim == 0 ? y : -x, std::sin(angle / 2), 0.01);
    EXPECT_NEAR(w, std::cos(angle / 2), 0.01);
  }
}

}  // namespace
}  // namespace physics
