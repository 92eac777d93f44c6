#pragma once

#include "engine/ui/layout/layout.h"
#include "game/client/edge_shift.h"
#include "game/shell/screen_mode.h"

namespace rozu {

/// Moves the bands along the top of the challenge table's layout, which the endless and the staged challenge screens
/// share, up to the top edge of a screen taller than the design.
inline void raiseTopBands(const kivo::Layout& layout, const ScreenMode& mode) {
  shiftToEdges(layout, {0, mode.heightModify},
               {{"layer_mainframe", -1},
                {"layer_life", -1},
                {"layer_time", -1},
                {"layer_level_tips", -1},
                {"layer_spin", -1},
                {"layer_menu", -1}});
}

}  // namespace rozu
