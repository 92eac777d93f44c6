/*
 * Turns an angle and a power into the touches that aim and draw the cue.
 */
#include "drive/cueing.h"

#include <cmath>

#include "drive/finger.h"
#include "game/table/controls/power_slider.h"
#include "game/table/rozu.h"

namespace drive {
namespace {

/// Close enough to the cue ball to be on the table wherever that stands.
constexpr double kAimTapDistance = 40;
constexpr base::Seconds kPullTime = 0.25;

}  // namespace

kivo::Vec2 aimingPoint(const rozu::Rozu& game, double rotation) {
  // The offset is in the cue ball's own coordinates: rotation 0 taps 40 units along its x axis.
  return game.cueBall().node().localToScreen(kivo::Vec2{std::cos(rotation), std::sin(rotation)} * kAimTapDistance);
}

void drawCue(Rig& rig, const rozu::PowerSlider& slider, double power) {
  const kivo::Vec2 grip = slider.layer().stage().worldToScreen(slider.grip());
  // The slack is spent first, so that the pull after it counts in full: power 0.5 moves the finger
  // half of the control's width further.
  const kivo::Vec2 held = grip + slider.pullDirection() * kDragSlack;
  const kivo::Vec2 drawn = held + slider.pullDirection() * (power * physics::pole_control_wide);
  rig.client().host.input().press(grip);
  slide(rig, grip, held, 0);
  slide(rig, held, drawn, kPullTime);
  // The slide ends on a move, which needs one more frame to be handled.
  rig.tick();
}

}  // namespace drive
