#include "server/match/break_stroke.h"

namespace server {

physics::Stroke turned(physics::Stroke stroke, physics::Fixed angle) {
  // The aim plus `angle` times the aim turned a quarter left: for so small an angle its length is one to within a
  // part in ten thousand, and the physics reads only its direction.
  const auto across = [angle](physics::Fixed along) {
    return static_cast<physics::Fixed>(std::int64_t{along} * angle / physics::ONE);
  };
  const physics::Fixed rx = stroke.rx - across(stroke.ry);
  stroke.ry += across(stroke.rx);
  stroke.rx = rx;
  return stroke;
}

physics::Stroke asBreakIsPlayed(physics::Stroke stroke, base::Random& random) {
  return turned(stroke, random.between(-kBreakTurn, kBreakTurn));
}

}  // namespace server
