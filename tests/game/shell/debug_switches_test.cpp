/*
 * Checks the defaults that each system gets and the parsing of single assignments over them.
 * Android starts with the tested debug flags off, desktop with them on.
 */
#include "game/shell/debug_switches.h"

#include <gtest/gtest.h>

namespace rozu {
namespace {

TEST(DebugSwitches, OnlyAndroidRunsAsShipped) {
  const DebugSwitches product = DebugSwitches::forOs("Android");
  EXPECT_FALSE(product.debug || product.facebook || product.noguide);
  const DebugSwitches desktop = DebugSwitches::forOs("win32");
  EXPECT_TRUE(desktop.debug && desktop.facebook && desktop.noguide);
  EXPECT_FALSE(desktop.physics);
}

TEST(DebugSwitches, AreSetOneByOneAndRefuseNonsense) {
  DebugSwitches switches = DebugSwitches::forOs("iOS");
  // A bare name switches a flag on; a number needs a value.
  for (const char* assignment : {"noguide=false", "NO_UPDATE", "fps=2", "camera2=1.5"}) switches.set(assignment);
  EXPECT_FALSE(switches.noguide);
  EXPECT_TRUE(switches.facebook && switches.NO_UPDATE);
  EXPECT_EQ(switches.fps, 2);
  EXPECT_EQ(switches.camera2, 1.5);

  // Trailing characters, a zero ratio and NaN are refused, although a plain number parser could
  // accept part or all of them.
  for (const char* bad : {"", "nope", "debug=maybe", "fps", "fps=2x", "levelPreviewRatio=0", "camera2=nan"}) {
    EXPECT_THROW(switches.set(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace rozu
