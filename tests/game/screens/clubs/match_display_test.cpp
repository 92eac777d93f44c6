/*
 * Checks, from tables of inputs and expected results, how prize amounts are shortened and which
 * colour the turn clock takes.
 */
#include <gtest/gtest.h>

#include "game/screens/ingame/match_band/scoreboard.h"
#include "game/screens/ingame/match_band/turn_clock.h"

namespace rozu {
namespace {

TEST(MatchDisplay, OnlyWholeThousandsAreShortened) {
  // 2500 stays in full because shortening it would lose the 500.
  const std::pair<int, const char*> cases[] = {{0, "0"}, {800, "800"}, {1000, "1K"}, {2500, "2500"}, {50000, "50K"}};
  for (const auto& [chips, text] : cases) EXPECT_EQ(prizeText(chips), text);
}

TEST(MatchDisplay, TheClockBlinksForItsLastTenSeconds) {
  // White takes the upper half of a second: 9.9 and 4.5 are white, 9.4 and 4.4 are not. Exactly 10
  // is still green.
  const std::pair<double, std::uint32_t> cases[] = {{30, 0x00ff00},  {10, 0x00ff00},  {9.9, 0xffffff}, {9.4, 0xe9bf2c},
                                                    {5.1, 0xe9bf2c}, {4.5, 0xffffff}, {4.4, 0xff0000}, {0, 0xff0000}};
  for (const auto& [remaining, rgb] : cases)
    EXPECT_EQ(TurnClock::colourAt(remaining), kivo::Color::rgb(rgb)) << remaining;
}

}  // namespace
}  // namespace rozu
