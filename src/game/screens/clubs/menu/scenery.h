#pragma once

#include "engine/ui/layout/layout.h"

// What the club lobby and the matchmaking have in the same place, so that one flows into the other.
namespace rozu {

struct ScreenMode;

/// Fills the view with the club's city, over whatever `layer_skyline` shows already.
kivo::Node addSkyline(const kivo::Layout& layout, const ScreenMode& mode, int club);

/// Keeps `bt_back` in the bottom-left corner of any screen.
void fitBackButton(const kivo::Layout& layout, const ScreenMode& mode);

}  // namespace rozu
