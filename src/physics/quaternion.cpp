#include "physics/quaternion.h"

#include <cmath>

namespace physics {

Quaternion turned(const Quaternion& q, float x, float y, float z) {
  // The turn is (1, axis * tan(angle / 2)) up to scale, and two terms of the tangent are plenty.
  const float scale = 0.5F + (x * x + y * y + z * z) / 24;
  x *= scale;
  y *= scale;
  z *= scale;
  const Quaternion r{
      .w = q.w - x * q.x - y * q.y - z * q.z,
      .x = q.x + x * q.w + y * q.z - z * q.y,
      .y = q.y - x * q.z + y * q.w + z * q.x,
      .z = q.z + x * q.y - y * q.x + z * q.w,
  };
  const float toUnit = 1 / std::sqrt(r.w * r.w + r.x * r.x + r.y * r.y + r.z * r.z);
  return {r.w * toUnit, r.x * toUnit, r.y * toUnit, r.z * toUnit};
}

}  // namespace physics
