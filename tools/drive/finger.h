#pragma once

#include "drive/rig.h"

namespace drive {

/// Where a point of the 960 x 640 stage lies on the selected device's screen.
[[nodiscard]] kivo::Vec2 stageToScreen(Rig& rig, kivo::Vec2 point);

// Real touches on the selected device, in screen coordinates. They take the few frames that a finger would.

void tapAt(Rig& rig, kivo::Vec2 point);
/// Moves a finger that is down already, evenly over `duration`.
void slide(Rig& rig, kivo::Vec2 from, kivo::Vec2 to, base::Seconds duration);

}  // namespace drive
