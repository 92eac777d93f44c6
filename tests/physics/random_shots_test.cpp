/*
 * Plays a long chain of random shots and checks after each step that play stays physically
 * plausible. The test at the end chooses the table and the stroke, faultOf strikes and steps the
 * simulation until nothing moves, and a Watcher compares each step with the one before. The first
 * broken law comes back as a text and a clean shot as null. A Watcher has to be built after the
 * strike, since its constructor takes the energy and the places that later steps are measured
 * against.
 */
#include <gtest/gtest.h>

#include "physics/geometry.h"
#include "physics/motion/simulation.h"
#include "physics/racks.h"
#include "physics/random_tables.h"
#include "physics/scene.h"

// Checked in floating point, with none of the simulation's own geometry.
namespace physics {
namespace {

#ifdef NDEBUG
constexpr int kShots = 100'000;
#else
constexpr int kShots = 1'000;
#endif

// Thirty seconds of simulated time. A shot may use all of these steps, and fails only if a ball
// still moves after the last.
constexpr int kMostSteps = 30 * kStepsPerSecond;
/// Pixels; a resting ball is rounded to a 137th of one.
constexpr double kSlack = 0.02;

TablePoint minus(TablePoint a, TablePoint b) { return {a.x - b.x, a.y - b.y}; }

double distanceToSegment(TablePoint point, TablePoint from, TablePoint to) {
  const TablePoint along = minus(to, from);
  const TablePoint offset = minus(point, from);
  // The share of the way along the segment that lies nearest to the point, held to its ends. The
  // tiny term avoids dividing zero by zero when both ends coincide, which keptApart relies on: the
  // share is then 0 and the result is the plain distance.
  const double share =
      std::clamp((offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y + 1e-12), 0.0, 1.0);
  return distance(offset, {along.x * share, along.y * share});
}

/// Watches one shot step by step and names the first law that it breaks.
class Watcher {
 public:
  explicit Watcher(const Simulation& simulation) : simulation_(simulation), energy_(energy()) {
    for (const int ball : BallsOf(kAllBalls)) now_[index(ball)] = pixels(ball);
    start_ = now_;
  }

  const char* check(const Step& step, BallMask wereMoving) {
    before_ = now_;
    BallMask bounced = 0;
    for (const BallContact& contact : step.contacts) bounced |= maskOf(contact.a) | maskOf(contact.b);
    for (const CushionContact& contact : step.cushions) bounced |= maskOf(contact.ball);
    // A resting ball that is hit in this step is missing from `wereMoving`, so the contacts have
    // to add it. Potted balls drop out, and their old places in `now_` are not read again.
    const BallMask moved = (wereMoving | bounced) & simulation_.inPlay();
    for (const int ball : BallsOf(moved)) now_[index(ball)] = pixels(ball);

    for (const int ball : BallsOf(moved)) {
      if (!clearOfCushions(now_[index(ball)])) return "a ball is in or beyond a cushion";
      for (const int other : BallsOf(simulation_.inPlay() & ~maskOf(ball))) {
        if (!keptApart(ball, other, !contains(bounced, ball) && !contains(bounced, other)))
          return "a ball went into another";
      }
    }
    const double earlier = std::exchange(energy_, energy());
    return energy_ > earlier * (1 + 1e-6) ? "energy rose" : nullptr;
  }

 private:
  static std::size_t index(int ball) { return static_cast<std::size_t>(ball); }

  static bool clearOfCushions(TablePoint centre) {
    const double x = std::abs(centre.x);
    const double y = std::abs(centre.y);
    // Most of the cloth needs no look at the cushions. Only a centre outside this rectangle, near
    // a rail or in a jaw, is measured against each of them.
    if (x <= kPlacementHalfSize.x && y <= kPlacementHalfSize.y) return true;
    if (x > 446 || y > 230) return false;
    return std::ranges::all_of(wall, [centre](const Cushion& cushion) {
      return distanceToSegment(centre, cushion.from, cushion.to) > kBallRadius - kSlack;
    });
  }

  [[nodiscard]] bool keptApart(int a, int b, bool bothWentStraight) const {
    const auto offset = [a, b](const TableLayout& layout) { return minus(layout[index(a)], layout[index(b)]); };
    const TablePoint end = offset(now_);
    // Without a bounce the offset between two balls runs along a straight line during the step, so
    // passing through each other shows even if both ends are clear. A bounce bends that line, and
    // then only the end counts.
    const TablePoint begin = bothWentStraight ? offset(before_) : end;
    // A cheap way out: with end.x 40 and begin.x 30, 40 exceeds 25.92 + 10, so the offset never
    // came within two radii.
    if (std::abs(end.x) > 2 * kBallRadius + std::abs(end.x - begin.x)) return true;
    const double closest = distanceToSegment({}, begin, end);
    // Balls that began the shot closer than two radii may stay that close, but not get closer.
    return closest > 2 * kBallRadius - kSlack || closest > distance({}, offset(start_)) - kSlack;
  }

  [[nodiscard]] TablePoint pixels(int ball) const { return physics2table(toPoint(simulation_.ball(ball).position)); }

  [[nodiscard]] double energy() const {
    double sum = 0;
    for (const int id : BallsOf(simulation_.moving())) {
      const Ball& ball = simulation_.ball(id);
      // Twice the kinetic energy per unit of mass, with the 2/5 of a solid sphere for its spin.
      // Only ratios are compared, so the common factor does not matter.
      sum += static_cast<double>(wideDot(ball.velocity, ball.velocity)) +
             0.4 * static_cast<double>(wideDot(ball.roll, ball.roll) + ball.side * ball.side);
    }
    return sum;
  }

  const Simulation& simulation_;
  double energy_;
  TableLayout start_;
  TableLayout before_;
  TableLayout now_;
};

const char* faultOf(Simulation& simulation, const Stroke& stroke) {
  simulation.strike(stroke);
  Watcher watcher(simulation);
  for (int steps = 0; simulation.moving() != 0; ++steps) {
    if (steps == kMostSteps) return "the balls do not stop";
    // Read before the step, because a ball that comes to rest during it must still be checked.
    const BallMask wereMoving = simulation.moving();
    if (const char* fault = watcher.check(simulation.step(), wereMoving)) return fault;
  }
  return nullptr;
}

// Shots follow on from each other, so that they also start from balls left touching or in the jaws.
TEST(RandomShots, KeepTheLawsOfTheTable) {
  base::Random random(5);
  Simulation simulation(Model::from({}));
  for (int shot = 0; shot < kShots; ++shot) {
    Stroke stroke = randomStroke(random);
    // Shots 0 and 40 break the club rack and shot 20 the default one, aimed within about six
    // degrees of straight along the table. Shots 10 and 30 start from a random table, as does any
    // other shot that finds the cue ball gone.
    if (shot % 20 == 0) {
      simulation.reset(shot % 40 == 0 ? kClubRack : kDefaultRack);
      stroke.rx = ONE;
      stroke.ry /= 10;
    } else if (shot % 20 == 10 || !contains(simulation.inPlay(), kCueBall)) {
      simulation.reset(randomTable(random, kBallCount).layout());
    }
    ASSERT_STREQ(faultOf(simulation, stroke), nullptr) << "shot " << shot;
  }
}

}  // namespace
}  // namespace physics
