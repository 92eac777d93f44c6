#pragma once

#include <cmath>
#include <numbers>

#include "base/random.h"
#include "physics/table.h"

// Only whole numbers are drawn here, so a seed gives the same tables on every machine.
namespace physics {

/// Within a ball's radius of the cushions.
inline constexpr Point kRandomSpotLimit{57207, 27716};

/// Balls 0 to `count` - 1 spread over the cloth without overlap.
inline Table randomTable(base::Random& random, int count) {
  Table table;
  for (int ball = 0; ball < count; ++ball) {
    table.updateMapFlag(kAllBalls << (ball + 1));
    while (!table.freeBall({random.between(-kRandomSpotLimit.x, kRandomSpotLimit.x),
                            random.between(-kRandomSpotLimit.y, kRandomSpotLimit.y)},
                           ball)) {
    }
  }
  return table;
}

/// A full table on which three or four stripes touch the cue ball all round, so that a player of the solids has no
/// legal stroke.
inline Table boxedInTable(base::Random& random) {
  constexpr std::int64_t kApart = 3541;  // A hair more than a ball's width.
  const auto anywhere = [&random] {
    return Point{random.between(-kRandomSpotLimit.x, kRandomSpotLimit.x),
                 random.between(-kRandomSpotLimit.y, kRandomSpotLimit.y)};
  };
  const auto onCloth = [](Point spot) {
    return std::abs(spot.x) <= kRandomSpotLimit.x && std::abs(spot.y) <= kRandomSpotLimit.y;
  };
  const int walls = random.between(3, 4);
  Layout layout{};
  bool boxed = false;
  while (!boxed) {
    layout[kCueBall] = anywhere();
    const int first = random.between(0, 359);
    boxed = true;
    for (int wall = 0; wall < walls; ++wall) {
      // Evenly round, give or take a few degrees, which leaves no gap to pass through.
      const double radians = (first + 360 * wall / walls + random.between(-8, 8)) * std::numbers::pi / 180;
      Point& spot = layout[static_cast<std::size_t>(9 + wall)];
      spot = {layout[kCueBall].x + static_cast<Fixed>(std::lround(kApart * std::cos(radians))),
              layout[kCueBall].y + static_cast<Fixed>(std::lround(kApart * std::sin(radians)))};
      boxed = boxed && onCloth(spot);
    }
  }
  for (int ball = 1; ball < kBallCount; ++ball) {
    if (ball >= 9 && ball < 9 + walls) continue;
    const auto isFree = [&](Point spot) {
      for (int other = 0; other < kBallCount; ++other) {
        if (other >= ball && (other < 9 || other >= 9 + walls)) continue;
        const std::int64_t dx = spot.x - layout[static_cast<std::size_t>(other)].x;
        const std::int64_t dy = spot.y - layout[static_cast<std::size_t>(other)].y;
        if (dx * dx + dy * dy < kApart * kApart) return false;
      }
      return true;
    };
    Point& spot = layout[static_cast<std::size_t>(ball)];
    do {
      spot = anywhere();
    } while (!isFree(spot));
  }
  Table table;
  table.init(layout);
  return table;
}

/// Any aim and any spin, at up to four times a full stroke.
inline Stroke randomStroke(base::Random& random) {
  const auto component = [&random] { return random.between(-ONE, ONE); };
  return {random.between(1, kMaxVigor), component(), component(), component(), component()};
}

}  // namespace physics
