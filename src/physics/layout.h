#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "physics/units.h"

namespace physics {

inline constexpr int kBallCount = 16;
inline constexpr int kCueBall = 0;
inline constexpr int kEightBall = 8;

/// Where each ball stands, by ball number.
using Layout = std::array<Point, kBallCount>;
using TableLayout = std::array<TablePoint, kBallCount>;

/// A set of balls, bit i for ball i. As a `mapFlag` it holds the balls that are off the table.
using BallMask = std::uint32_t;

inline constexpr BallMask kAllBalls = (BallMask{1} << kBallCount) - 1;

constexpr BallMask maskOf(int ball) { return BallMask{1} << ball; }
constexpr bool contains(BallMask mask, int ball) { return (mask & maskOf(ball)) != 0; }

constexpr Layout toLayout(const TableLayout& pixels) {
  Layout layout;
  for (std::size_t ball = 0; ball < layout.size(); ++ball) layout[ball] = table2physics(pixels[ball]);
  return layout;
}

/// The `map` of messages and files: x and y of balls 0 to 15 in turn.
using FlatLayout = std::array<Fixed, std::size_t{2} * kBallCount>;

constexpr FlatLayout flatten(const Layout& layout) {
  FlatLayout map{};
  for (std::size_t ball = 0; ball < layout.size(); ++ball) {
    map[2 * ball] = layout[ball].x;
    map[2 * ball + 1] = layout[ball].y;
  }
  return map;
}

constexpr Layout unflatten(const FlatLayout& map) {
  Layout layout;
  for (std::size_t ball = 0; ball < layout.size(); ++ball) layout[ball] = {map[2 * ball], map[2 * ball + 1]};
  return layout;
}

}  // namespace physics
