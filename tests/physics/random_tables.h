#pragma once

#include <cmath>
#include <cstdlib>
#include <initializer_list>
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

/// Balls set down one at a time, each clear of those already down, for the tables below.
class RandomLayout {
 public:
  /// A hair more than a ball's width.
  static constexpr Fixed kApart = 3541;

  explicit RandomLayout(base::Random& random) : random_(random) {}

  [[nodiscard]] Point anywhere() const {
    return {random_.between(-kRandomSpotLimit.x, kRandomSpotLimit.x),
            random_.between(-kRandomSpotLimit.y, kRandomSpotLimit.y)};
  }

  /// On the cloth and clear of every ball down.
  [[nodiscard]] bool isFree(Point spot) const {
    if (std::abs(spot.x) > kRandomSpotLimit.x || std::abs(spot.y) > kRandomSpotLimit.y) return false;
    for (int ball = 0; ball < kBallCount; ++ball) {
      if (!contains(down_, ball)) continue;
      const std::int64_t dx = spot.x - layout_[static_cast<std::size_t>(ball)].x;
      const std::int64_t dy = spot.y - layout_[static_cast<std::size_t>(ball)].y;
      if (dx * dx + dy * dy < std::int64_t{kApart} * kApart) return false;
    }
    return true;
  }

  /// Sets `ball` down at `spot` if it is free there.
  bool put(int ball, Point spot) {
    if (!isFree(spot)) return false;
    layout_[static_cast<std::size_t>(ball)] = spot;
    down_ |= maskOf(ball);
    return true;
  }

  void putAnywhere(int ball) {
    while (!put(ball, anywhere())) {
    }
  }

  /// Sets `walls` down touching `ball`, evenly round it give or take a few degrees, which leaves no gap that a ball
  /// passes through, though one may reach into the widest. False, with none of them down, if one would not be free.
  bool wallIn(int ball, std::initializer_list<int> walls) {
    const Point centre = layout_[static_cast<std::size_t>(ball)];
    const int first = random_.between(0, 359);
    const BallMask before = down_;
    int wall = 0;
    for (const int other : walls) {
      const double radians =
          (first + 360 * wall++ / static_cast<int>(walls.size()) + random_.between(-8, 8)) * std::numbers::pi / 180;
      if (!put(other, {centre.x + static_cast<Fixed>(std::lround(kApart * std::cos(radians))),
                       centre.y + static_cast<Fixed>(std::lround(kApart * std::sin(radians)))})) {
        down_ = before;
        return false;
      }
    }
    return true;
  }

  /// The balls down in play, and the others off the table.
  [[nodiscard]] Table table() const {
    Table table;
    table.init(layout_);
    table.updateMapFlag(kAllBalls & ~down_);
    return table;
  }

 private:
  base::Random& random_;
  Layout layout_{};
  BallMask down_ = 0;
};

/// Late in a game of the solids: each of its one or two balls lies frozen on a rail between two stripes, and three
/// stripes touch the cue ball all round. The 8 and the other stripes lie anywhere; the other solids are gone.
inline Table railBoundTable(base::Random& random) {
  // The rails between the jaws of their pockets, less room for a neighbour.
  constexpr Fixed kAlongSide = 48606;
  constexpr Fixed kFromMiddle = 9694;
  constexpr Fixed kAlongEnd = 19115;
  for (;;) {
    RandomLayout layout(random);
    const int solids = random.between(1, 2);
    int stripe = 9;
    bool laid = true;
    for (int ball = 1; ball <= solids && laid; ++ball) {
      const int rail = random.between(0, 3);
      const int side = random.between(0, 1) == 0 ? -1 : 1;
      Point spot;
      Point along;
      if (rail < 2) {
        spot = {side * random.between(kFromMiddle, kAlongSide), (rail == 0 ? 1 : -1) * kRandomSpotLimit.y};
        along = {RandomLayout::kApart, 0};
      } else {
        spot = {side * kRandomSpotLimit.x, random.between(-kAlongEnd, kAlongEnd)};
        along = {0, RandomLayout::kApart};
      }
      laid = layout.put(ball, spot) && layout.put(stripe, {spot.x - along.x, spot.y - along.y}) &&
             layout.put(stripe + 1, {spot.x + along.x, spot.y + along.y});
      stripe += 2;
    }
    if (!laid) continue;
    layout.putAnywhere(kCueBall);
    if (!layout.wallIn(kCueBall, {stripe, stripe + 1, stripe + 2})) continue;
    layout.putAnywhere(kEightBall);
    for (int ball = stripe + 3; ball < kBallCount; ++ball) layout.putAnywhere(ball);
    return layout.table();
  }
}

/// Late in a game of the solids: its last one is walled in by three or four stripes, and the cue ball, the 8 and the
/// other stripes lie anywhere.
inline Table walledInTable(base::Random& random) {
  for (;;) {
    RandomLayout layout(random);
    layout.putAnywhere(1);
    const bool four = random.between(3, 4) == 4;
    if (!(four ? layout.wallIn(1, {9, 10, 11, 12}) : layout.wallIn(1, {9, 10, 11}))) continue;
    for (const int ball : {kCueBall, kEightBall, 12, 13, 14, 15}) {
      if (ball != 12 || !four) layout.putAnywhere(ball);
    }
    return layout.table();
  }
}

/// Any aim and any spin, at up to four times a full stroke.
inline Stroke randomStroke(base::Random& random) {
  const auto component = [&random] { return random.between(-ONE, ONE); };
  return {random.between(1, kMaxVigor), component(), component(), component(), component()};
}

}  // namespace physics
