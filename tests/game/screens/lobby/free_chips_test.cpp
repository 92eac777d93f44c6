/*
 * Checks that the countdown drops fractions of a second and lets the minutes run past 59, so 6,000
 * seconds read 100:00.
 */
#include "game/screens/lobby/free_chips.h"

#include <gtest/gtest.h>

namespace rozu {
namespace {

TEST(FreeChipsTest, TheCountdownRoundsDownAndNeverTurnsToHours) {
  EXPECT_EQ(countdownText(5.9), "00:05");
  EXPECT_EQ(countdownText(75.4), "01:15");
  EXPECT_EQ(countdownText(6000), "100:00");
}

}  // namespace
}  // namespace rozu
