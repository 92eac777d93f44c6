#pragma once

#include "physics/units.h"

namespace physics {

/// The five numbers of a shot. With the layout and the mask they decide all that follows.
struct Stroke {
  /// Power: `ONE` is a full pull of the cue. Counts from 0 up to `kMaxVigor`.
  Fixed vigor = 0;
  /// The aim, y up. Only its direction matters.
  Fixed rx = 0;
  Fixed ry = 0;
  /// Where the tip strikes, in a disc of radius `ONE`: x to the right, y down (positive is back spin).
  Fixed tx = 0;
  Fixed ty = 0;
  bool operator==(const Stroke&) const = default;
};

/// Where the cue ball may be set down: the spots from `lowest` to `highest` on both axes, ends included.
struct Area {
  Point lowest;
  Point highest;

  [[nodiscard]] constexpr bool contains(Point spot) const {
    return spot.x >= lowest.x && spot.x <= highest.x && spot.y >= lowest.y && spot.y <= highest.y;
  }
};

/// The computer's shot with the cue ball in hand: where it sets the ball down, and the stroke from there.
struct Placement {
  Point cueBall;
  Stroke stroke;
  bool operator==(const Placement&) const = default;
};

/// Twice the hardest stroke of the game, a full pull under the Power chalk.
inline constexpr Fixed kMaxVigor = 4 * ONE;

/// Pixels that the cue is pulled back for a full stroke.
inline constexpr int pole_control_wide = 300;
/// Pixels from the centre of the spin disc to its rim.
inline constexpr int large_techball_radius = 150;

/// Rounds a unit vector (y up) the way a stroke carries it. Hand `sight` and `hit` the same result.
constexpr Direction toDirection(double x, double y) { return {ceilFixed(x), ceilFixed(y)}; }

/// The club match plays the computer's proposal this much harder.
inline constexpr double AIHitVigor = 1.7;

/// A proposal of `Table::doAI` as the club match plays it: `AIHitVigor` times as hard, rounded down.
constexpr Stroke asPlayedByComputer(Stroke proposal) {
  constexpr auto kTenths = static_cast<Fixed>(AIHitVigor * 10);
  proposal.vigor = std::clamp(proposal.vigor, 0, kMaxVigor) * kTenths / 10;
  return proposal;
}

}  // namespace physics
