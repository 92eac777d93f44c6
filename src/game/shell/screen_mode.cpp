#include "game/shell/screen_mode.h"

#include <cmath>

#include "base/log.h"
#include "engine/host/display.h"

namespace rozu {
namespace {

// One spare unit is not worth another mode.
constexpr double kTolerance = 1;

// The layouts' edge offsets were tuned on a view 176 units wider than the design, as multiples of 50.
constexpr double kTunedExtraWidth = 176;
constexpr double kTunedWidthModify = 50;

}  // namespace

ScreenMode ScreenMode::forView(kivo::Size view, bool iPhone4) {
  // Multiplying first keeps a whole result whole, where the rounded ratio could tip it over to the next unit.
  const double width = std::ceil(view.width * Height / view.height);
  const double height = std::ceil(view.height * Width / view.width);
  base::log("pixelWidth {} pixelHeight {}", width, height);

  if (iPhone4) return {};
  if (height > Height + kTolerance) {
    return {.deviceMode = DeviceMode::Pad, .pixelHeight = height, .heightModify = (height - Height) / 2};
  }
  if (width > Width + kTolerance) {
    return {.deviceMode = DeviceMode::Phone5,
            .pixelWidth = width,
            .widthModify = (width - Width) * kTunedWidthModify / kTunedExtraWidth};
  }
  return {};
}

void ScreenMode::applyTo(kivo::Display& display) const {
  const kivo::Box shown = visibleBox();
  display.setContentSize(shown.size());
  display.setStageCamera(kivo::Camera{.centre = shown.centre(), .size = shown.size()});
}

}  // namespace rozu
