#pragma once

#include "drive/rig.h"
#include "engine/host/geometry.h"

namespace rozu {
class PowerSlider;
class Rozu;
}  // namespace rozu

namespace drive {

/// Screen pixels after which a press counts as a drag.
inline constexpr double kDragSlack = 30;

/// Where on the screen a tap turns the cue to `rotation`.
[[nodiscard]] kivo::Vec2 aimingPoint(const rozu::Rozu& game, double rotation);

/// Pulls the slider, 0 to 1, and keeps the finger down. The table may go away meanwhile.
void drawCue(Rig& rig, const rozu::PowerSlider& slider, double power);

}  // namespace drive
