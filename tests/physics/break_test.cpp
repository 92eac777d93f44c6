#include <iostream>

#include <gtest/gtest.h>

#include "physics/breaks.h"

namespace physics {
namespace {

// On a real table about half of all full breaks pot a ball, and nearly all of them spread the rack to the cushions.
TEST(Break, AFullBreakPotsAsOnARealTable) {
  const BreakFigures figures = fullBreaksFromTheHeadArea();
  std::cout << "of " << figures.breaks << " full breaks " << figures.pottingShare() * 100 << "% pot, "
            << figures.meanPotted() << " balls on average, and " << figures.spreadingShare() * 100
            << "% drive four balls to a cushion\n";
  EXPECT_GE(figures.pottingShare(), 0.5);
  EXPECT_GE(figures.meanPotted(), 0.7);
  EXPECT_GE(figures.spreadingShare(), 0.9);
}

}  // namespace
}  // namespace physics
