#include "physics/motion/line_of_sight.h"

namespace physics {

Impact firstInLine(const Simulation& simulation, int id, Vec heading) {
  const Vec from = simulation.ball(id).position;
  const Vec travel = heading * kSightRange;
  Impact first = sweepTable(from, travel, simulation.model().radius);
  for (const int other : BallsOf(simulation.inPlay() & ~maskOf(id))) {
    // Centres one diameter apart mean contact, and sharing `travel` with the table sweep makes the
    // two times comparable.
    const Real time = sweepCircle(simulation.ball(other).position - from, travel, simulation.model().diameter());
    // On a tie the table's obstacle or the lower-numbered ball stays first.
    if (time < first.time) first = {time, Obstacle::Ball, other};
  }
  return first;
}

Sight lookAlong(const Simulation& simulation, Vec aim) {
  const Impact impact = firstInLine(simulation, kCueBall, aim);
  Ball cue;
  // A time of 0.4 puts the ghost 0.4 * 2.25 = 0.9 ahead.
  cue.position = simulation.ball(kCueBall).position + aim * mul(kSightRange, impact.time);
  // Spin stays zero, and only directions are read from the result.
  cue.velocity = aim;

  Sight sight;
  sight.ghost = toPoint(cue.position);
  if (impact.with == Obstacle::Ball) {
    Ball struck;
    struck.position = simulation.ball(impact.id).position;
    collide(cue, struck, simulation.model());
    sight.cuePath = toDirection(cue.velocity);
    sight.ball = impact.id;
    sight.ballPath = toDirection(struck.velocity);
  } else if (impact.with == Obstacle::Cushion) {
    rebound(cue, impact.normal, simulation.model());
    sight.cuePath = toDirection(cue.velocity);
  }
  return sight;
}

}  // namespace physics
