#pragma once

#include "drive/rig.h"
#include "drive/shot_plan.h"
#include "engine/host/geometry.h"

namespace rozu {
class Pool8;
}

namespace drive {

/// The club match on the device's table, if it is at one.
[[nodiscard]] rozu::Pool8* matchOn(const Device& device);

/// Whether the player may make a call or a shot.
[[nodiscard]] bool isToPlay(const Device& device);

[[nodiscard]] kivo::Vec2 ballOnScreen(const rozu::Pool8& game, int ball);

/// Taps, and gives the game a moment to answer.
void tapAndWait(Rig& rig, kivo::Vec2 point);

/// Makes the calls, aims and shoots by touch, as `plan` says. Gives up when the turn is taken away halfway, as a cut
/// link does.
void playPlannedShot(Rig& rig, const rozu::Pool8& game, const ShotPlan& plan);

}  // namespace drive
