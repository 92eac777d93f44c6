/*
 * Plays a step by jumping from impact to impact. The earliest impact among the moving balls is
 * found, all of them are carried to that moment, the impact changes their speeds, and so on until
 * the step's time is spent; then the cloth acts and balls left without motion are halted. Masking,
 * placing and potting a ball each clear its bit in `moving_`, so that the sweeps start only from
 * balls in play.
 */
#include "physics/motion/simulation.h"

namespace physics {
namespace {

Fixed perSecond(Real speedPerStep) { return toFixed(speedPerStep * kStepsPerSecond); }

Ball restingAt(Point spot) { return {toVec(spot), {}, {}, 0}; }

}  // namespace

void Simulation::reset(const Layout& layout) {
  std::ranges::transform(layout, balls_.begin(), restingAt);
  masked_ = potted_ = moving_ = 0;
}

void Simulation::setMask(BallMask mask) {
  // Only balls that leave the mask lose their potted bit: going from mask 0b0110 to 0b0010
  // restores 0b0100, while a potted ball that was not masked stays potted.
  const BallMask restored = masked_ & ~mask;
  potted_ &= ~restored;
  masked_ = mask & kAllBalls;
  for (const int id : BallsOf(moving_ & masked_)) halt(id);
}

void Simulation::place(int id, Point spot) {
  balls_.at(static_cast<std::size_t>(id)) = restingAt(spot);
  potted_ &= ~maskOf(id);
  moving_ &= ~maskOf(id);
}

void Simulation::strike(const Stroke& stroke) {
  const bool aimed = stroke.rx != 0 || stroke.ry != 0;
  if (!aimed || stroke.vigor <= 0 || !contains(inPlay(), kCueBall)) return;
  applyStroke(at(kCueBall), stroke, model_);
  moving_ |= maskOf(kCueBall);
}

bool Simulation::overlapsAnother(int id) const {
  const Real diameter = model_.diameter();
  for (const int other : BallsOf(inPlay() & ~maskOf(id))) {
    const Vec offset = at(other).position - ball(id).position;
    // The box test comes first because the squares in `length` could overflow for balls far apart.
    if (within(offset, {diameter, diameter}) && length(offset) < diameter) return true;
  }
  return false;
}

Step Simulation::step() {
  contacts_.clear();
  cushions_.clear();
  pocketings_.clear();
  flyThroughStep();
  for (const int id : BallsOf(moving_)) {
    applyCloth(at(id), model_);
    if (!at(id).moves()) halt(id);
  }
  return {moving_ != 0, contacts_.view(), cushions_.view(), pocketings_.view()};
}

// Velocities are distances per whole step, so times are shares of one. After an impact at 1/4, 3/4
// is left; if the next is 0.8 away, the balls fly the 3/4 and the step ends. Without an impact,
// `kNever` exceeds `timeLeft` and ends it too.
void Simulation::flyThroughStep() {
  Real timeLeft = kUnit;
  for (std::size_t impacts = 0; impacts < kMostImpactsInAStep; ++impacts) {
    const auto [id, impact] = firstImpact();
    advance(std::min(impact.time, timeLeft));
    if (impact.time > timeLeft) return;
    timeLeft -= impact.time;
    resolve(id, impact);
  }
}

Simulation::BallImpact Simulation::firstImpact() {
  BallImpact first;
  BallMask unpaired = inPlay();
  for (const int id : BallsOf(moving_)) {
    const Ball& ball = at(id);
    // A moving ball leaves the set at its turn, so two moving balls are swept against each other
    // once, while resting balls stay in for each moving one.
    unpaired &= ~maskOf(id);
    sweeps_ += std::popcount(unpaired) + 1;
    for (const int otherId : BallsOf(unpaired)) {
      const Ball& other = at(otherId);
      const Real time = sweepCircle(other.position - ball.position, ball.velocity - other.velocity, model_.diameter());
      if (time < first.impact.time) first = {id, {time, Obstacle::Ball, otherId}};
    }
    const Impact impact = sweepTable(ball.position, ball.velocity, model_.radius);
    if (impact.time < first.impact.time) first = {id, impact};
  }
  return first;
}

void Simulation::advance(Real time) {
  for (const int id : BallsOf(moving_)) at(id).position += at(id).velocity * time;
}

void Simulation::resolve(int id, const Impact& impact) {
  switch (impact.with) {
    case Obstacle::Ball: {
      const Real closing = collide(at(id), at(impact.id), model_);
      contacts_.add({std::min(id, impact.id), std::max(id, impact.id), perSecond(closing)});
      moving_ |= maskOf(impact.id);
      break;
    }
    case Obstacle::Cushion:
      cushions_.add({id, impact.id, perSecond(rebound(at(id), impact.normal, model_))});
      break;
    case Obstacle::Pocket:
      // The speed must be read before `halt` clears it. The potted bit then keeps the ball out of
      // further sweeps, so it drops at most once a step.
      pocketings_.add({id, impact.id, perSecond(length(at(id).velocity))});
      potted_ |= maskOf(id);
      halt(id);
      break;
    case Obstacle::None:
      break;
  }
}

// A resting ball is exactly its public position and nothing more, so that a layout sent over the
// network reproduces the next shot.
void Simulation::halt(int id) {
  at(id) = restingAt(toPoint(at(id).position));
  moving_ &= ~maskOf(id);
}

}  // namespace physics
