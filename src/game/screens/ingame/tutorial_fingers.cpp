/*
 * Shows two gestures with a finger picture, each repeated by an interval timer. AimDemonstration
 * starts by itself after a short delay and drives the finger and the guide line from one progress
 * value. SliderDemonstration waits for start and can be stopped and started again. Both run their
 * moves on child agents, so that removing the agent ends what is under way.
 */
#include "game/screens/ingame/tutorial_fingers.h"

#include <cmath>

#include "engine/framework/transition.h"
#include "game/table/controls/power_slider.h"
#include "game/table/pool_guide.h"

namespace rozu {
namespace {

namespace transition = kivo::transition;

constexpr std::string_view kFinger = "res://ani/effect/guide/finger.png";

constexpr TablePoint kDemonstratedAim{293, 103};
// Places of the fingertip, which keeps to the line of aim.
constexpr double kAimFingerX = 850;
constexpr double kAimFingerLow = 334;
constexpr double kAimFingerHigh = 204;
constexpr base::Seconds kFirstCycle = 0.5;
constexpr base::Seconds kCyclePeriod = 4.3;
constexpr base::Seconds kSweepTime = 1.5;
constexpr base::Seconds kSweepPause = 1;

constexpr double kPullLength = 210;
constexpr base::Seconds kPullPeriod = 2;
constexpr base::Seconds kPullTime = 1.3;
constexpr base::Seconds kFingerFadeIn = 0.5;
constexpr base::Seconds kFingerFadeOut = 0.4;

}  // namespace

AimDemonstration::AimDemonstration(const base::Agent& agent, const kivo::Node& overlay, PoolGuide& game)
    : agent_(agent.child()), finger_(overlay.newImage(kFinger).setPosition(kAimFingerX, kAimFingerLow)), game_(game) {
  game_.setSubLineRange({}, kDemonstratedAim);
  // The finger hangs on the overlay and not on the agent, so it has to be removed by hand. The
  // callback keeps its own node handle and does not need `this`.
  agent_.onDestroy([finger = finger_] { finger.remove(); });
  agent_.setTimeout(kFirstCycle, [this] {
    cycle();
    agent_.setInterval(kCyclePeriod, [this] { cycle(); });
  });
}

void AimDemonstration::cycle() {
  // A round takes 1.5 + 1 + 1.5 = 4 seconds, so at a period of 4.3 the old agent is finished when
  // it is replaced.
  cycle_ = agent_.child();
  sweep(0, 1, [this] { cycle_.setTimeout(kSweepPause, [this] { sweep(1, 0); }); });
}

void AimDemonstration::sweep(double from, double to, std::function<void()> then) {
  const auto show = [this](double progress) {
    game_.setSubLine(progress);
    // Progress 0 is y 334 and 1 is y 204, so halfway the finger stands at 269.
    finger_.setY(std::lerp(kAimFingerLow, kAimFingerHigh, progress));
  };
  transition::change(cycle_, kSweepTime, show, from, to, std::move(then));
}

SliderDemonstration::SliderDemonstration(base::Agent agent, const kivo::Node& overlay, const PowerSlider& slider)
    : agent_(std::move(agent)), finger_(overlay.newImage(kFinger).hide()), slider_(slider) {
  // The hand reaches in from the table's side, where it has room.
  const bool onRail = slider_.pullDirection().y == 0;
  const bool onRight = slider_.grip().x > kStageWidth / 2;
  finger_.setScale(onRight && !onRail ? -1 : 1, onRail ? -1 : 1);
}

void SliderDemonstration::start() {
  running_ = agent_.child();
  pull();
  running_.setInterval(kPullPeriod, [this] { pull(); });
}

void SliderDemonstration::stop() {
  running_.remove();
  // The callback that hides the finger after a pull goes with the agent, so it is hidden here.
  finger_.hide();
}

void SliderDemonstration::pull() {
  const kivo::Vec2 grip = slider_.grip();
  finger_.setPosition(grip).setAlpha(0).show();
  transition::change(running_, finger_, kFingerFadeIn, &kivo::Node::setAlpha, 0, 1);
  // The fade-in runs beside this move and the fade-out waits for its end. Together that is 1.3 +
  // 0.4 = 1.7 seconds, within the period of 2.
  transition::moveTo(running_, finger_, kPullTime, grip + slider_.pullDirection() * kPullLength, [this] {
    transition::change(running_, finger_, kFingerFadeOut, &kivo::Node::setAlpha, 1, 0, [this] { finger_.hide(); });
  });
}

}  // namespace rozu
