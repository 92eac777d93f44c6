#pragma once

#include "base/random.h"
#include "physics/stroke.h"

namespace server {

/// A break is chaotic: a turn of its aim far too small to see decides where the balls go. So the referee plays every
/// break turned by an angle that it draws once the stroke has come, evenly from this many 16.16 radians either way,
/// and no stroke that sinks the 8 on the rack goes on doing so. Power, spin and the cue ball's spot stay as sent:
/// spin does not pass from ball to ball, power hardly changes where the rack goes, and a moved cue ball would be seen.
inline constexpr physics::Fixed kBreakTurn = 0;

/// `stroke` turned by `angle` 16.16 radians, which must be small.
[[nodiscard]] physics::Stroke turned(physics::Stroke stroke, physics::Fixed angle);

/// `stroke` as the referee plays it on a break.
[[nodiscard]] physics::Stroke asBreakIsPlayed(physics::Stroke stroke, base::Random& random);

}  // namespace server
