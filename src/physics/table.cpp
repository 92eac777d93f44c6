/*
 * Puts the public calls on top of the simulation, converting between its fine numbers and the
 * public ones. The simulation holds positions, motion and masks, while the orientations live here
 * and are turned from each moving ball's spin. They feed nothing back, so they can't alter a shot.
 */
#include "physics/table.h"

#include "physics/motion/computer_player.h"
#include "physics/motion/line_of_sight.h"

namespace physics {

Table::Table(const Constants& constants) : simulation_(Model::from(constants)) {}

void Table::init(const Layout& layout) { simulation_.reset(layout); }

void Table::updateMapFlag(BallMask mapFlag) { simulation_.setMask(mapFlag); }

bool Table::freeBall(Point spot, int ball) {
  simulation_.place(ball, spot);
  return !simulation_.overlapsAnother(ball);
}

void Table::hit(const Stroke& stroke) { simulation_.strike(stroke); }

Step Table::update() {
  // Turning comes first, so it uses the spin with which the balls enter the step; after the step,
  // a ball that came to rest would miss its last turn.
  turnMovingBalls();
  return simulation_.step();
}

Point Table::getPosition(int ball) const { return toPoint(simulation_.ball(ball).position); }

Quaternion Table::getRotate(int ball) const { return orientations_.at(static_cast<std::size_t>(ball)); }

Layout Table::layout() const {
  Layout layout;
  for (const int ball : BallsOf(kAllBalls)) layout[static_cast<std::size_t>(ball)] = getPosition(ball);
  return layout;
}

BallMask Table::offTable() const { return kAllBalls & ~simulation_.inPlay(); }

Sight Table::sight(Direction aim) const { return lookAlong(simulation_, unit({aim.x, aim.y})); }

Stroke Table::doAI(std::span<const int> targets, std::int64_t* effort) const {
  return chooseStroke(simulation_, maskOfTargets(targets), effort);
}

Placement Table::doAIWithBallInHand(std::span<const int> targets, Area area, std::int64_t* effort) const {
  return chooseWithBallInHand(simulation_, maskOfTargets(targets), area, effort);
}

BallMask Table::maskOfTargets(std::span<const int> targets) {
  BallMask mask = 0;
  for (const int ball : targets) {
    // Numbers outside the object balls are dropped before they reach `maskOf`, and duplicates
    // merge in the mask.
    if (ball > kCueBall && ball < kBallCount) mask |= maskOf(ball);
  }
  return mask;
}

void Table::turnMovingBalls() {
  const float perRadius = 1 / static_cast<float>(simulation_.model().radius);
  const auto radians = [perRadius](Real surfaceSpeed) { return static_cast<float>(surfaceSpeed) * perRadius; };
  for (const int id : BallsOf(simulation_.moving())) {
    const Ball& ball = simulation_.ball(id);
    Quaternion& orientation = orientations_[static_cast<std::size_t>(id)];
    // Surface speed over radius is the angle in radians, so half a radius per step turns the ball
    // by 0.5. Rolling to the right turns it about the y axis, and rolling up about x, backwards,
    // hence the swap and the minus sign.
    orientation = turned(orientation, radians(-ball.roll.y), radians(ball.roll.x), radians(ball.side));
  }
}

}  // namespace physics
