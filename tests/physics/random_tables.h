#pragma once

#include "base/random.h"
#include "physics/table.h"

// Only whole numbers are drawn here, so a seed gives the same tables on every machine.
namespace physics {

/// Balls 0 to `count` - 1 spread over the cloth without overlap.
inline Table randomTable(base::Random& random, int count) {
  constexpr Point kLimit{57207, 27716};
  Table table;
  for (int ball = 0; ball < count; ++ball) {
    table.updateMapFlag(kAllBalls << (ball + 1));
    while (!table.freeBall({random.between(-kLimit.x, kLimit.x), random.between(-kLimit.y, kLimit.y)}, ball)) {
    }
  }
  return table;
}

/// Any aim and any spin, at up to four times a full stroke.
inline Stroke randomStroke(base::Random& random) {
  const auto component = [&random] { return random.between(-ONE, ONE); };
  return {random.between(1, kMaxVigor), component(), component(), component(), component()};
}

}  // namespace physics
