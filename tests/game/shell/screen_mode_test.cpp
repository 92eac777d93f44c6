/*
 * Fits a design area of 960 x 640 into views of other shapes and checks the result twice, as
 * numbers and on a running display. forView keeps one side of the design and lengthens the other
 * to match the view; applyTo hands that to the display. The second test then taps and reads pixels
 * just inside and outside the design's edges.
 */
#include "game/shell/screen_mode.h"

#include "support/ui_rig.h"

namespace rozu {
namespace {

using kivo::Vec2;

TEST(ScreenModeTest, FollowsTheShapeOfTheView) {
  struct Case {
    kivo::Size view;
    ScreenMode expected;
  };
  // One pixel of difference still counts as the design shape. A wide view keeps the height: 1920 x
  // 1080 gives 1920 * 640 / 1080 = 1138 rounded. Its widthModify is 50 for each 176 units of extra
  // width, here 178 * 50 / 176 = 50.568. The 4:3 view keeps the width and becomes 720 high, 40
  // more at each end.
  const std::vector<Case> cases{
      {{960, 640}, {}},
      {{961, 640}, {}},
      {{960, 641}, {}},
      {{962, 640}, {DeviceMode::Phone5, 962, 640, 0.568, 0}},
      {{1136, 640}, {DeviceMode::Phone5, 1136, 640, 50, 0}},
      {{1920, 1080}, {DeviceMode::Phone5, 1138, 640, 50.568, 0}},
      {{1280, 800}, {DeviceMode::Phone5, 1024, 640, 18.182, 0}},
      {{1024, 768}, {DeviceMode::Pad, 960, 720, 0, 40}},
  };
  for (const auto& [view, expected] : cases) {
    SCOPED_TRACE(fmt::format("{} x {}", view.width, view.height));
    const ScreenMode mode = ScreenMode::forView(view);
    EXPECT_EQ(mode.deviceMode, expected.deviceMode);
    EXPECT_EQ(mode.visibleBox(), expected.visibleBox());
    EXPECT_NEAR(mode.widthModify, expected.widthModify, 1e-3);
    // With the second argument true, the shape of the view is ignored and the plain design comes
    // out.
    EXPECT_EQ(ScreenMode::forView(view, true).visibleBox(), ScreenMode().visibleBox());
  }
}

TEST(ScreenModeTest, TheDesignAreaIsCentredAndTouchesLandTrue) {
  struct Case {
    kivo::Size view;
    /// Where the design area lies in the view.
    kivo::Box design;
  };
  // At 1440 x 1080 the scale is 1.5, so the design is 960 high and leaves 60 above and below.
  for (const Case& device : {Case{{480, 320}, {0, 0, 480, 320}}, Case{{1136, 640}, {88, 0, 960, 640}},
                             Case{{1440, 1080}, {0, 60, 1440, 960}}}) {
    SCOPED_TRACE(device.view.width);
    support::UiRig rig(device.view);
    ScreenMode::forView(device.view).applyTo(rig.host.display());
    // The colour layer and the button cover the same area, so pixels and taps are held to the same
    // edges.
    const kivo::Layout page = rig.load({support::CcbNode("CCLayerColor").at(480, 320).size(960, 640),
                                        support::CcbNode::button("NA_all").at(480, 320).size(960, 640)});
    page.on("NA_all_tap", rig.note("hit"));
    const kivo::Bitmap picture = rig.host.screenshot();

    // 1 puts the points just inside the design, where a tap hits, and -1 just outside, where it
    // must not.
    for (const double margin : {1, -1}) {
      const kivo::Box ring = device.design.inset(margin);
      const Vec2 middle = ring.centre();
      for (const Vec2 point :
           {Vec2{ring.x, middle.y}, {ring.right(), middle.y}, {middle.x, ring.y}, {middle.x, ring.bottom()}}) {
        rig.tap(point);
        EXPECT_EQ(rig.takeHeard().size(), margin > 0 ? 1U : 0U);
        // Some outer points lie beyond the view, as all do at 480 x 320: they can be tapped but
        // have no pixel.
        if (!kivo::Box{0, 0, device.view.width, device.view.height}.contains(point)) continue;
        EXPECT_EQ(picture.at(static_cast<int>(point.x), static_cast<int>(point.y)).r, margin > 0 ? 255 : 0);
      }
    }
  }
}

}  // namespace
}  // namespace rozu
