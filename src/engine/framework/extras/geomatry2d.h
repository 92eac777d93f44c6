#pragma once

#include <cmath>

#include "engine/host/geometry.h"

/// Plain 2D vector arithmetic. The name has always been spelt so.
namespace kivo::geomatry2d {

[[nodiscard]] inline double magnitude2(double x, double y) { return x * x + y * y; }
[[nodiscard]] inline double magnitude(double x, double y) { return std::sqrt(magnitude2(x, y)); }
[[nodiscard]] inline double distance2(double x1, double y1, double x2, double y2) {
  return magnitude2(x1 - x2, y1 - y2);
}
[[nodiscard]] inline double distance(double x1, double y1, double x2, double y2) { return magnitude(x1 - x2, y1 - y2); }
/// Of a vector that is not zero.
[[nodiscard]] inline Vec2 normalize(double x, double y) {
  const double length = magnitude(x, y);
  return {x / length, y / length};
}

}  // namespace kivo::geomatry2d
