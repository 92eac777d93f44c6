#pragma once

#include "physics/motion/model.h"
#include "physics/motion/vec.h"
#include "physics/stroke.h"

// How one ball's motion changes: under the cue, on the cloth, against a ball and against a cushion.
namespace physics {

/// Spins are kept as speeds of the ball's surface, which makes them comparable with its velocity.
struct Ball {
  Vec position;
  Vec velocity;
  /// The velocity at which the ball's present top or back spin would roll it without slipping.
  Vec roll;
  /// Spin about the vertical, counter-clockwise seen from above.
  Real side = 0;

  /// Side spin alone takes a ball nowhere, so it does not count.
  [[nodiscard]] bool moves() const { return velocity != Vec{} || roll != Vec{}; }
};

/// The cue ball's speed after a stroke of `vigor`, in physics units a step.
[[nodiscard]] Real strokeSpeed(Fixed vigor, const Model& model);

void applyStroke(Ball& ball, const Stroke& stroke, const Model& model);

/// One step's friction: the ball slides until its spin matches its speed, then rolls to a halt.
void applyCloth(Ball& ball, const Model& model);

/// Bounces two touching balls apart and returns the speed at which they closed. They are perfectly
/// smooth, so the struck ball leaves along the line of centres, just as the aiming line promises.
Real collide(Ball& a, Ball& b, const Model& model);

/// Bounces a ball off a cushion whose unit `normal` points at it, and returns its speed across it.
Real rebound(Ball& ball, Vec normal, const Model& model);

}  // namespace physics
