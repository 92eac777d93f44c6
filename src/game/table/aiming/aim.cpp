/*
 * Keeps the cue's angle and turns finger movement into changes of it. `DragSweep::step` reduces a
 * drag to a smoothed cosine and sine, the form of step that `Aim::turn` can take; `turn` scales
 * that angle and stores the result through `pointAt`. `stroke` packs direction, spin and vigor for
 * the physics.
 */
#include "game/table/aiming/aim.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace rozu {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr int kRampSteps = 5;
constexpr double kSharePerSpeed = 0.1;
constexpr double kNewestStepWeight = 0.3;

}  // namespace

// Wraps into a single turn counted from 0: -π/2 becomes 3π/2.
void Aim::pointAt(double rotation) { rotation_ = rotation - kFullTurn * std::floor(rotation / kFullTurn); }

void Aim::turn(TablePoint step, AimSpeed speed) {
  // A reversal empties the ramp, so this step turns nothing; the third one after it gets 3/5 of
  // the full share.
  if (lastDirection_ * step.y < 0) {
    lastDirection_ = -lastDirection_;
    frameOrder_ = 0;
  } else {
    frameOrder_ = std::min(frameOrder_ + 1, kRampSteps);
  }
  const double share = kSharePerSpeed * static_cast<int>(speed) * frameOrder_ / kRampSteps;
  pointAt(rotation_ - std::atan2(step.y, step.x) * share);
}

physics::Direction Aim::direction() const {
  const TablePoint unit = rotation2vector(rotation_);
  return physics::toDirection(unit.x, unit.y);
}

physics::Stroke Aim::stroke(physics::Fixed vigor) const {
  const physics::Direction aim = direction();
  return {vigor, aim.x, aim.y, physics::ceilFixed(tech.x), physics::ceilFixed(tech.y)};
}

double rotationOf(physics::Direction direction) { return std::atan2(-static_cast<double>(direction.y), direction.x); }

// The result lies within half a turn either way: from 0.1 to 6.2 gives about -0.18.
double shortestTurn(double from, double to) { return std::remainder(to - from, kFullTurn); }

std::optional<TablePoint> DragSweep::step(StagePoint finger, StagePoint centre) {
  const StagePoint before = std::exchange(previous_, finger);
  // `previous_` has already moved on, so a finger leaving the centre yields nothing for one more
  // call.
  if (before == centre || finger == centre) return std::nullopt;

  const TablePoint u = normalize({before.x - centre.x, centre.y - before.y});
  const TablePoint v = normalize({finger.x - centre.x, centre.y - finger.y});
  // From u = (1, 0) to v = (0, 1) this gives (0, 1), a quarter turn counter-clockwise.
  TablePoint swept{v.x * u.x + v.y * u.y, v.y * u.x - v.x * u.y};
  if (smoothed_) {
    swept = normalize(
        {std::lerp(smoothed_->x, swept.x, kNewestStepWeight), std::lerp(smoothed_->y, swept.y, kNewestStepWeight)});
  }
  smoothed_ = swept;
  return swept;
}

}  // namespace rozu
