#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "physics/units.h"

namespace physics {

/// The simulation's own number: fixed point with 28 fraction bits, fine enough that one step's
/// rolling friction is thousands of them. Lengths are physics units and times are steps. A product
/// fits while both factors are below 8, so far-off points are ruled out by comparison first.
using Real = std::int64_t;

inline constexpr Real kUnit = Real{1} << 28;
inline constexpr Real kRealPerFixed = kUnit / ONE;

/// For constants only: no floating point is left when the program runs.
consteval Real real(double value) { return static_cast<Real>(value * kUnit); }

constexpr Real toReal(Fixed value) { return value * kRealPerFixed; }

/// Division by a positive `denominator` that rounds to nearest, the same way on both sides of zero.
constexpr std::int64_t divideRounded(std::int64_t numerator, std::int64_t denominator) {
  return (numerator + (numerator < 0 ? -denominator : denominator) / 2) / denominator;
}

/// Rounds to nearest and saturates.
constexpr Fixed toFixed(Real value) {
  using Limits = std::numeric_limits<Fixed>;
  return static_cast<Fixed>(std::clamp<Real>(divideRounded(value, kRealPerFixed), Limits::min(), Limits::max()));
}

constexpr Real mul(Real a, Real b) { return a * b / kUnit; }
constexpr Real ratio(Real a, Real b) { return a * kUnit / b; }
constexpr Real magnitude(Real value) { return value < 0 ? -value : value; }

/// Entry i is a little over 16 times the root of any number from i to i + 1.
inline constexpr auto kRootSeeds = [] {
  std::array<std::uint16_t, 256> seeds{};
  std::uint16_t root = 0;
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    while (std::size_t{root} * root < (i + 1) * 256) ++root;
    seeds[i] = root;
  }
  return seeds;
}();

/// The whole square root, rounded down, of 0 <= n < 2^62. The root of a product of two `Real`s is a `Real`.
constexpr Real squareRoot(std::int64_t n) {
  if (n <= 0) return 0;
  const auto value = static_cast<std::uint64_t>(n);
  const int halfShift = std::max(0, (static_cast<int>(std::bit_width(value)) - 7) / 2);
  std::uint64_t root = ((std::uint64_t{kRootSeeds[value >> (2 * halfShift)]} << halfShift) >> 4) + 1;
  // The seed has seven good bits, each of Newton's steps doubles them, and none undershoots.
  root = (root + value / root) / 2;
  root = (root + value / root) / 2;
  while (root * root > value) --root;
  return static_cast<Real>(root);
}

}  // namespace physics
