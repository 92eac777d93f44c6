#include <iostream>

#include <gtest/gtest.h>

#include "physics/breaks.h"
#include "physics/motion/ball.h"
#include "physics/motion/model.h"

namespace physics {
namespace {

/// Metres a physics unit: a ball is 57.15 mm across and 25.92 table pixels.
constexpr double kMetresPerUnit = 480 / 25.92 * 0.05715;

double metresPerSecond(Fixed vigor) {
  const Model model = Model::from(Constants{});
  return static_cast<double>(strokeSpeed(vigor, model)) / kUnit * kStepsPerSecond * kMetresPerUnit;
}

void print(const char* name, const BreakFigures& figures) {
  std::cout << name << ": of " << figures.breaks << " breaks " << figures.pottingShare() * 100 << "% pot, "
            << figures.meanPotted() << " balls on average, " << figures.spreadingShare() * 100
            << "% drive four balls to a cushion, " << figures.scratchShare() * 100 << "% scratch and "
            << figures.eightShare() * 100 << "% sink the 8\n";
}

// On a real table about half of all full breaks pot a ball, and nearly all of them spread the rack to the cushions.
TEST(Break, AFullBreakPotsAsOnARealTable) {
  const BreakFigures figures = fullBreaksFromTheHeadArea();
  print("full breaks from a grid", figures);
  EXPECT_GE(figures.pottingShare(), 0.5);
  EXPECT_GE(figures.meanPotted(), 0.7);
  EXPECT_GE(figures.spreadingShare(), 0.9);
}

// A real break leaves the cue ball at 8 to 12 m/s. Beyond a full pull the speed still rises, but the Power chalk,
// which doubles the pull, must not buy a break that no player could make.
TEST(Break, EvenTheChalksDoublePullIsARealBreak) {
  EXPECT_NEAR(metresPerSecond(ONE), 8, 0.5);
  EXPECT_LE(metresPerSecond(2 * ONE), 12);
}

// A break seldom loses the turn to a scratch or ends the game with the 8, and the chalk may not make either much
// likelier: it is bought with gems.
TEST(Break, TheChalkHardlyAddsScratchesOrEightsOnTheBreak) {
  const BreakFigures full = breaksFromRandomSpots(ONE);
  const BreakFigures chalked = breaksFromRandomSpots(2 * ONE);
  print("full breaks", full);
  print("breaks under the Power chalk", chalked);
  EXPECT_LE(full.scratchShare(), 0.04);
  EXPECT_LE(full.eightShare(), 0.025);
  EXPECT_LE(chalked.scratchShare(), 2 * full.scratchShare());
  EXPECT_LE(chalked.eightShare(), 2 * full.eightShare());
  EXPECT_GE(chalked.pottingShare(), full.pottingShare());
}

}  // namespace
}  // namespace physics
