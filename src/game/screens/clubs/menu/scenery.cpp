/*
 * Places the scenery by the size of the screen: the city is scaled to cover it, and the back
 * button is shifted by the extra height or width of the mode.
 */
#include "game/screens/clubs/menu/scenery.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/client/edge_shift.h"
#include "game/shell/screen_mode.h"

namespace rozu {

kivo::Node addSkyline(const kivo::Layout& layout, const ScreenMode& mode, int club) {
  const kivo::Node city = layout.node("layer_skyline").newImage(fmt::format("res://ani/ui/club_skyline{}.png", club));
  // The larger ratio leaves no bare edge: 960 x 640 over an 800 x 640 image gives max(1.2, 1) =
  // 1.2.
  return city.setScale(std::max(mode.pixelWidth / city.size().width, mode.pixelHeight / city.size().height));
}

void fitBackButton(const kivo::Layout& layout, const ScreenMode& mode) {
  constexpr double kLeftward = -9.0 / 5;
  if (mode.isPad()) shiftToEdges(layout, {0, mode.heightModify}, {{"bt_back", 1}});
  if (mode.isPhone5()) shiftToEdges(layout, {mode.widthModify, 0}, {{"bt_back", kLeftward}});
}

}  // namespace rozu
