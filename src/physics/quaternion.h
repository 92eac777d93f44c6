#pragma once

namespace physics {

/// A ball's orientation, for drawing only: the unit quaternion that turns the ball's own axes into
/// the table's (x right, y up, z toward the viewer).
struct Quaternion {
  float w = 1;
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const Quaternion&) const = default;
};

/// `q` turned further by the rotation vector (x, y, z): radians, counter-clockwise about the table's
/// axes. Meant for one step's turn; beyond a radian or so it falls short.
[[nodiscard]] Quaternion turned(const Quaternion& q, float x, float y, float z);

}  // namespace physics
