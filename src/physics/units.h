#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace physics {

/// A 16.16 fixed-point number: the value times `ONE`.
using Fixed = std::int32_t;

inline constexpr Fixed ONE = 65536;
/// Table pixels to a physics unit.
inline constexpr int VScale = 480;
/// Where the table's centre lies on the 960 x 640 stage.
inline constexpr int XZero = 480;
inline constexpr int YZero = 376;

/// Table pixels: origin at the table's centre, x to the right, y up.
struct TablePoint {
  double x = 0;
  double y = 0;
  bool operator==(const TablePoint&) const = default;
};

/// Physics units in fixed point, on the same axes as `TablePoint`.
struct Point {
  Fixed x = 0;
  Fixed y = 0;
  bool operator==(const Point&) const = default;
};

/// A vector on the table's axes (y up), `ONE` long when it is a unit vector.
struct Direction {
  Fixed x = 0;
  Fixed y = 0;
  bool operator==(const Direction&) const = default;
};

/// `value` times `ONE`, rounded toward plus infinity. Saturates; NaN gives 0.
constexpr Fixed ceilFixed(double value) {
  constexpr double kLimit = std::numeric_limits<Fixed>::max();
  const double scaled = std::clamp(value * ONE, -kLimit, kLimit);
  if (!(scaled <= kLimit)) return 0;
  const auto whole = static_cast<Fixed>(scaled);
  return whole < scaled ? whole + 1 : whole;
}

/// `value` times `ONE`, rounded toward minus infinity. Saturates; NaN gives 0.
constexpr Fixed floorFixed(double value) { return -ceilFixed(-value); }

constexpr double fromFixed(Fixed value) { return static_cast<double>(value) / ONE; }

/// Rounds each axis up, so mirrored points differ by one: -216 is -29491 but 216 is 29492.
constexpr Point table2physics(TablePoint point) { return {ceilFixed(point.x / VScale), ceilFixed(point.y / VScale)}; }

/// Exact: `table2physics` of the result is `point` again.
constexpr TablePoint physics2table(Point point) { return {fromFixed(point.x) * VScale, fromFixed(point.y) * VScale}; }

}  // namespace physics
