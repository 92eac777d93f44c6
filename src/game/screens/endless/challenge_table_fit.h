#pragma once

#include "engine/host/node.h"
#include "engine/ui/layout/layout.h"
#include "game/client/edge_shift.h"
#include "game/shell/screen_mode.h"

namespace rozu {

/// Fits the challenge table's layout, which the endless and the staged challenge screens share, to the screen: the
/// bands along the top go up to the top edge of a screen taller than the design, with the power slider down to its
/// bottom edge, and the pieces at the sides out towards the edges of a wider one.
inline void fitChallengeTable(const kivo::Layout& layout, const ScreenMode& mode, const kivo::Node& slider) {
  shiftToEdges(layout, {0, mode.heightModify},
               {{"layer_mainframe", -1},
                {"layer_life", -1},
                {"layer_time", -1},
                {"layer_level_tips", -1},
                {"layer_spin", -1},
                {"layer_menu", -1}});
  slider.move({0, mode.heightModify});
  shiftToEdges(
      layout, {mode.widthModify, 0},
      {{"bt_skill", -1.2}, {"layer_faceframe", -0.6}, {"layer_life", -0.6}, {"layer_menu", 0.9}, {"layer_spin", 1.2}});
}

}  // namespace rozu
