/*
 * Shows, hides and shows again each of the overlay's two waiting displays on a full client, and
 * reads the rotation of the visible chip to prove that hiding pauses the turn without resetting
 * it.
 */
#include "game/screens/boot/wait_overlay.h"

#include <gmock/gmock.h>

#include "app/app.h"
#include "base/disk.h"
#include "engine/ui/ui.h"
#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "support/paths.h"

namespace rozu {
namespace {

class WaitOverlayTest : public testing::Test {
 protected:
  WaitOverlayTest() { client_.backdrop.install(); }

  void tick(int frames) {
    for (int i = 0; i < frames; ++i) client_.host.tick();
  }
  /// The turn of the chip that shows, in radians.
  double chipTurn() {
    for (const kivo::Layout& layout : client_.ui.layouts()) {
      const kivo::Node chip = layout.node("img_chip");
      // The chip's own flag is not enough: its root and the root's parent must be visible too, or
      // the chip of a hidden layout could be read instead.
      if (chip.visible() && layout.root().visible() && layout.root().parent().visible()) return chip.rotation();
    }
    ADD_FAILURE() << "no chip shows";
    return 0;
  }

  base::TempDir storage_;
  base::SteppedClock clock_;
  App app_{{.package = support::buildDir() / "res", .storage = storage_.path()}, clock_};
  Client& client_ = app_.client();
  WaitOverlay overlay_{client_};
};

TEST_F(WaitOverlayTest, EachChipGoesOnFromWhereItWasHidden) {
  for (const auto show : {&WaitOverlay::showConnecting, &WaitOverlay::showLoading}) {
    (overlay_.*show)();
    tick(20);
    const double turned = chipTurn();
    EXPECT_GT(turned, 0.1);
    overlay_.hide();
    tick(20);
    (overlay_.*show)();
    tick(1);
    // A chip that started over would fall below `turned`; one that kept turning through the 20
    // hidden frames would pass the upper bound.
    EXPECT_GT(chipTurn(), turned);
    EXPECT_LT(chipTurn(), turned + 0.1);
    overlay_.hide();
  }
}

}  // namespace
}  // namespace rozu
