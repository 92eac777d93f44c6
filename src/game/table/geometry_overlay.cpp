/*
 * Draws the shapes straight from the arrays of the physics, so what is seen is the geometry it
 * holds.
 */
#include "game/table/geometry_overlay.h"

#include "engine/host/canvas.h"
#include "game/shell/coordinates.h"
#include "physics/geometry.h"

namespace rozu {

void GeometryOverlay::draw(kivo::Canvas& canvas) {
  constexpr double kKnuckleMark = 1.5;
  canvas.tint({0.4F, 0.3F, 0.2F, 1});
  // Only the centre is converted; the radius is used as it stands, which relies on table and stage
  // sharing one scale.
  for (const physics::Pocket& pocket : physics::hole) canvas.fillCircle(table2kivo(pocket.centre), pocket.radius);
  for (const physics::Cushion& piece : physics::wall) canvas.drawLine(table2kivo(piece.from), table2kivo(piece.to));
  for (const TablePoint knuckle : physics::wall_ball) canvas.fillCircle(table2kivo(knuckle), kKnuckleMark);
}

}  // namespace rozu
