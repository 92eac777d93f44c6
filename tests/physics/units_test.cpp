/*
 * Checks the conversions between pixels, fixed point and reals at their edges: rounding,
 * saturation, round trips and exact square roots.
 */
#include "physics/units.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/random.h"
#include "physics/constants.h"
#include "physics/motion/real.h"
#include "physics/stroke.h"

namespace physics {
namespace {

TEST(Units, RoundUpTowardPlusInfinity) {
  // 480 pixels make ONE, so 216 pixels are 29491.2 units: rounding up gives 29492, and -29491 on
  // the negative side.
  EXPECT_EQ(table2physics({-216, 216}), (Point{-29491, 29492}));
  EXPECT_EQ(table2physics({1, -1}), (Point{137, -136}));
  EXPECT_EQ(table2physics({480, 0}), (Point{ONE, 0}));
  EXPECT_EQ(Constants{}.line_cut, -55705);
  EXPECT_EQ(floorFixed(-0.85), -55706);
}

TEST(Units, SaturateOnAbsurdInput) {
  EXPECT_EQ(table2physics({1e300, -INFINITY}), (Point{INT32_MAX, -INT32_MAX}));
  EXPECT_EQ(ceilFixed(NAN), 0);
}

TEST(Units, EveryPositionSurvivesATripThroughPixels) {
  for (Fixed value = -ONE; value <= ONE; ++value) {
    // Because the conversion rounds up, a pixel value even slightly too large would come back one
    // unit higher.
    ASSERT_EQ(table2physics(physics2table({value, 0})).x, value);
  }
}

TEST(Units, ComputersVigorIsWhatThePeersGetByRoundingDown) {
  for (Fixed vigor = 0; vigor <= ONE; ++vigor) {
    ASSERT_EQ(asPlayedByComputer({.vigor = vigor}).vigor, std::floor(vigor * AIHitVigor)) << vigor;
  }
}

TEST(Units, SquareRootIsExactAtEverySize) {
  base::Random random(1);
  for (int i = 0; i < 50'000; ++i) {
    const auto root = static_cast<Real>(random.next() >> random.between(33, 63));
    ASSERT_EQ(squareRoot(root * root), root);
    // This is one less than the square of root + 1, the largest input that still yields root: for
    // 3, both 9 and 15 give 3.
    ASSERT_EQ(squareRoot(root * root + 2 * root), root);
  }
}

}  // namespace
}  // namespace physics
