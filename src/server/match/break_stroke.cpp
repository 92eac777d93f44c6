#include "server/match/break_stroke.h"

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
  stroke = turned(stroke, random.between(-spread.turn, spread.turn));
  const int power = random.between(-spread.power, spread.power);
  stroke.vigor += static_cast<physics::Fixed>(std::int64_t{stroke.vigor} * power / physics::ONE);
  return stroke;
}

}  // namespace server
