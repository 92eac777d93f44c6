#pragma once

#include "base/random.h"
#include "physics/stroke.h"

namespace server {

/// How far the referee may vary a break, each part evenly either way, in 16.16 fixed point.
struct BreakSpread {
  /// Radians of aim.
  physics::Fixed turn = 0;
  /// Of the power, as a share of it.
  physics::Fixed power = 0;
};

/// A break is chaotic: a change of its stroke too small to see decides where the balls go, so the referee plays
/// every break varied by a draw of up to this, made once the stroke has come. That leaves no stroke that sinks the 8
/// for certain. Turning the aim is what counts; the power varies by a little besides, which no one can tell from a
/// full stroke, so that no two breaks play alike. The spin and the cue ball's spot stay as sent: spin does not pass
/// from ball to ball, and a cue ball that moved would be seen to.
inline constexpr BreakSpread kBreakSpread{.turn = 768, .power = 1311};

/// `stroke` turned by `angle` 16.16 radians, which must be small.
[[nodiscard]] physics::Stroke turned(physics::Stroke stroke, physics::Fixed angle);

/// `stroke` varied by a draw of up to `spread`.
[[nodiscard]] physics::Stroke varied(physics::Stroke stroke, const BreakSpread& spread, base::Random& random);

/// `stroke` as the referee plays it on a break.
[[nodiscard]] inline physics::Stroke asBreakIsPlayed(physics::Stroke stroke, base::Random& random) {
  return varied(stroke, kBreakSpread, random);
}

}  // namespace server
