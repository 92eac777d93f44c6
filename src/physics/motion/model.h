#pragma once

#include "physics/constants.h"
#include "physics/motion/real.h"

namespace physics {

/// The slide-and-roll model's values, in physics units and steps.
struct Model {
  Real radius = 0;
  /// The cue ball's speed after a stroke of `strokeBoostFrom`, in proportion to the power up to there.
  Real strokeSpeed = 0;
  /// Above this power, up to a full pull, the speed grows faster: by `strokeBoost` times the square of the excess.
  /// A full pull is a break.
  Real strokeBoostFrom = 0;
  Real strokeBoost = 0;
  /// A harder stroke (the Power chalk doubles the pull) gains this share of a full pull's speed for each further
  /// pull, so that even the chalk's break is one that a strong player could make.
  Real strokeGainBeyondFullPull = 0;
  /// Surface speed of the spin from the disc's rim, as a share of the ball's speed.
  Real strokeSpin = 0;
  Real slidingDeceleration = 0;
  Real rollingDeceleration = 0;
  /// Surface speed that side spin loses in a step.
  Real sideSpinDecay = 0;
  Real ballRestitution = 0;
  Real cushionRestitution = 0;
  /// Friction coefficients of a cushion: against a ball's motion along it, and against its side spin.
  Real cushionFriction = 0;
  Real cushionSpinFriction = 0;
  /// The share of the roll across a cushion that survives the bounce.
  Real cushionRollKept = 0;

  /// Values that would overflow, gain energy or roll for ever are brought into range.
  static Model from(const Constants& constants);

  [[nodiscard]] constexpr Real diameter() const { return 2 * radius; }
};

}  // namespace physics
