#pragma once

#include <optional>

#include "physics/units.h"

namespace physics {

/// What lies ahead of the cue ball. Paths are velocities just after the contact, for a ball that
/// arrives without spin at speed `ONE`: a full hit leaves the cue ball's near zero.
struct Sight {
  /// The cue ball's centre when it first touches something or drops.
  Point ghost;
  /// Off the struck ball, or the rebound from a cushion; zero into a pocket.
  Direction cuePath;
  /// The ball struck first; none when a cushion or a pocket comes first.
  std::optional<int> ball;
  Direction ballPath;
};

}  // namespace physics
