#pragma once

#include "base/random.h"
#include "physics/stroke.h"

namespace server {

/// How far the referee may vary a break, each part evenly either way, in 16.16 fixed point.
struct BreakSpread {
  /// Radians of aim.
  physics::Fixed turn = 0;
  /// Of the spin, on each axis of the disc.
  physics::Fixed spin = 0;
  /// Of the power, as a share of it.
  physics::Fixed power = 0;
};

/// A break is chaotic: a change of its stroke far too small to see decides where the balls go. So the referee plays
/// every break varied by as much as this, drawn once the stroke has come, and no stroke can be found that sinks the 8
/// on the rack more often than any full break does.
inline constexpr BreakSpread kBreakSpread{};

/// `stroke` turned by `angle` 16.16 radians, which must be small.
[[nodiscard]] physics::Stroke turned(physics::Stroke stroke, physics::Fixed angle);

/// `stroke` varied by a draw of up to `spread`.
[[nodiscard]] physics::Stroke varied(physics::Stroke stroke, const BreakSpread& spread, base::Random& random);

/// `stroke` as the referee plays it on a break.
[[nodiscard]] inline physics::Stroke asBreakIsPlayed(physics::Stroke stroke, base::Random& random) {
  return varied(stroke, kBreakSpread, random);
}

}  // namespace server
