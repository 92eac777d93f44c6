#include "game/shell/coordinates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rozu {

TablePoint normalize(TablePoint vector) {
  const double length = std::sqrt(vector.x * vector.x + vector.y * vector.y);
  return length > 0 ? TablePoint{vector.x / length, vector.y / length} : TablePoint{1, 0};
}

TablePoint rotation2vector(double rotation) { return {std::cos(rotation), -std::sin(rotation)}; }

double vector2rotation(TablePoint unit) {
  // Rounding can leave a unit vector's x a hair beyond 1.
  const double angle = std::acos(std::clamp(unit.x, -1.0, 1.0));
  return unit.y > 0 ? 2 * std::numbers::pi - angle : angle;
}

}  // namespace rozu
