#pragma once

#include "physics/motion/vec.h"

// When a ball that moves in a straight line first touches something. Times are shares of `travel`,
// from 0 to `kUnit`. Something that already overlaps the ball is met at once if the ball is closing
// on it, and not at all otherwise.
namespace physics {

/// Later than any time within a sweep.
inline constexpr Real kNever = kUnit + 1;

enum class Obstacle { None, Ball, Cushion, Pocket };

struct Impact {
  Real time = kNever;
  Obstacle with = Obstacle::None;
  /// The number of the ball, cushion or pocket.
  int id = 0;
  /// For a cushion: the unit vector from the point of contact to the ball's centre.
  Vec normal{};
};

/// `sweepCircle` for an `offset` that is known to be within reach.
[[nodiscard]] Real sweepNearCircle(Vec offset, Vec travel, Real radius);

/// When a moving point comes within `radius` of a centre that lies at `offset` from it, or `kNever`.
[[nodiscard]] inline Real sweepCircle(Vec offset, Vec travel, Real radius) {
  const Vec reach{radius + magnitude(travel.x), radius + magnitude(travel.y)};
  return within(offset, reach) ? sweepNearCircle(offset, travel, radius) : kNever;
}

/// The first cushion, knuckle or pocket in the way of a ball. A knuckle counts as the first cushion
/// that ends in it.
[[nodiscard]] Impact sweepTable(Vec from, Vec travel, Real ballRadius);

}  // namespace physics
