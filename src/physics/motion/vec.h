#pragma once

#include "physics/motion/real.h"

namespace physics {

struct Vec {
  Real x = 0;
  Real y = 0;

  bool operator==(const Vec&) const = default;
  constexpr Vec operator-() const { return {-x, -y}; }
  constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
  constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
  constexpr Vec operator*(Real factor) const { return {mul(x, factor), mul(y, factor)}; }
  constexpr Vec& operator+=(Vec other) { return *this = *this + other; }
  constexpr Vec& operator-=(Vec other) { return *this = *this - other; }
};

constexpr Vec toVec(Point point) { return {toReal(point.x), toReal(point.y)}; }
constexpr Point toPoint(Vec v) { return {toFixed(v.x), toFixed(v.y)}; }
constexpr Direction toDirection(Vec v) { return {toFixed(v.x), toFixed(v.y)}; }

/// The dot product with all its 56 fraction bits.
constexpr std::int64_t wideDot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
constexpr Real dot(Vec a, Vec b) { return wideDot(a, b) / kUnit; }
constexpr Real length(Vec v) { return squareRoot(wideDot(v, v)); }

/// A quarter turn counter-clockwise.
constexpr Vec leftOf(Vec v) { return {-v.y, v.x}; }

/// Whether `v` fits in a box of half size `limit`. Safe for any size of `v`.
constexpr bool within(Vec v, Vec limit) { return magnitude(v.x) <= limit.x && magnitude(v.y) <= limit.y; }

/// `v` times `numerator` over a positive `denominator`, rounded to nearest so that a path stays straight.
constexpr Vec scaled(Vec v, Real numerator, Real denominator) {
  return {divideRounded(v.x * numerator, denominator), divideRounded(v.y * numerator, denominator)};
}

/// The unit vector along `v`, equally exact for any size of `v`. Zero stays zero.
constexpr Vec unit(Vec v) {
  constexpr int kWorkingBits = 30;
  const auto largest = static_cast<std::uint64_t>(std::max(magnitude(v.x), magnitude(v.y)));
  if (largest == 0) return {};
  const int spare = kWorkingBits - static_cast<int>(std::bit_width(largest));
  v = spare >= 0 ? Vec{v.x << spare, v.y << spare} : Vec{v.x >> -spare, v.y >> -spare};
  return scaled(v, kUnit, length(v));
}

}  // namespace physics
