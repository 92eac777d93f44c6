/*
 * Draws the outlines of touch areas, and tests a point against whichever shape a variant holds.
 */
#include "engine/ui/touch/hit_shape.h"

#include "engine/host/canvas.h"

namespace kivo::hit {

void Rect::render(Canvas& canvas) const { canvas.strokeRect(box); }

void Circle::render(Canvas& canvas, bool fill) const {
  if (fill) {
    canvas.fillCircle(centre, radius);
  } else {
    canvas.strokeCircle(centre, radius);
  }
}

bool test(const Shape& shape, Vec2 point) {
  // Compiled for each alternative, so a new shape must have a `test` that takes a point.
  return std::visit([point](const auto& area) { return area.test(point); }, shape);
}

}  // namespace kivo::hit
