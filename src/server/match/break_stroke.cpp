#include "server/match/break_stroke.h"

#include <cmath>

namespace server {

physics::Stroke turned(physics::Stroke stroke, physics::Fixed angle) {
  // The aim plus `angle` times the aim turned a quarter left: for so small an angle its length is one to within a
  // part in a thousand, and the physics reads only its direction.
  const auto across = [angle](physics::Fixed along) {
    return static_cast<physics::Fixed>(std::int64_t{along} * angle / physics::ONE);
  };
  const physics::Fixed rx = stroke.rx - across(stroke.ry);
  stroke.ry += across(stroke.rx);
  stroke.rx = rx;
  return stroke;
}

physics::Stroke varied(physics::Stroke stroke, const BreakSpread& spread, base::Random& random) {
  const auto draw = [&random](physics::Fixed most) { return random.between(-most, most); };
  stroke = turned(stroke, draw(spread.turn));
  stroke.tx += draw(spread.spin);
  stroke.ty += draw(spread.spin);
  const double spin = std::hypot(stroke.tx, stroke.ty) / physics::ONE;
  if (spin > 1) {
    stroke.tx = static_cast<physics::Fixed>(stroke.tx / spin);
    stroke.ty = static_cast<physics::Fixed>(stroke.ty / spin);
  }
  stroke.vigor += static_cast<physics::Fixed>(std::int64_t{stroke.vigor} * draw(spread.power) / physics::ONE);
  return stroke;
}

}  // namespace server
