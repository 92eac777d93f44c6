/*
 * Stacks pocketed balls in a channel from the bottom up. Rolled and static balls share one count,
 * so a rail can be filled at once and then go on receiving balls in the next free place.
 */
#include "game/table/balls/hole.h"

#include "base/random.h"
#include "engine/framework/transition.h"
#include "game/table/balls/ball.h"
#include "game/table/rules/level_table.h"

namespace rozu {
namespace {

constexpr double kSlideStart = -60;
constexpr double kChannelLength = 444;
constexpr double kBallSpacing = 26;
constexpr double kPixelsPerSecond = 50;
/// The part of its time that a ball from the left spends sliding in.
constexpr double kSlideShare = 0.2;
constexpr int kMostStartTurn = 10;

/// Rates are sixtieths of a radian a frame.
physics::Quaternion turned(const physics::Quaternion& orientation, double aboutX, double aboutY, double aboutZ) {
  const auto angle = [](double rate) { return static_cast<float>(rate / 60); };
  return physics::turned(orientation, angle(aboutX), angle(aboutY), angle(aboutZ));
}

}  // namespace

Hole::Hole(kivo::Engine& engine, base::Random& random, const kivo::Node& stage, base::Agent agent, Entry entry)
    : engine_(engine), random_(random), node_(stage.newNode()), agent_(std::move(agent)), entry_(entry) {}

void Hole::addBall(int number) {
  const double slide = entry_ == Entry::FromLeft ? kSlideShare : 0;
  // The count rises first, so the second ball rests at 444 - 52 = 392.
  const double rest = kChannelLength - kBallSpacing * ++count_;
  const double aboutX = random_.between(1, kMostStartTurn);
  const double aboutY = random_.between(1, kMostStartTurn);
  const double aboutZ = random_.between(1, kMostStartTurn);

  const Ball ball(engine_, node_, ballMapUri(number));
  // The position follows from the progress, but the orientation builds up from call to call, so
  // the closure is mutable and owns it. It also holds the ball's handle.
  auto roll = [ball, slide, rest, orientation = turned({}, aboutX, aboutY, aboutZ)](double progress) mutable {
    const double forward = 6 + 2 * progress;
    const double sideways = 2 + progress;
    constexpr double kTwist = -3;
    if (progress < slide) {
      // Reached only when `slide` is above zero, so the division is sound. At progress 0.1 of a
      // 0.2 share, x is -30.
      ball.node().setPosition(kSlideStart * (1 - progress / slide), 0);
      orientation = turned(orientation, -sideways, forward, kTwist);
    } else {
      // The rest of the progress is stretched to cover the whole drop: from the left, progress 0.6
      // is halfway down.
      ball.node().setPosition(0, rest * (progress - slide) / (1 - slide));
      orientation = turned(orientation, forward, sideways, kTwist);
    }
    ball.setRotate(orientation);
  };
  // Puts the ball at its entry at once, rather than at the origin until the first tick.
  roll(0);
  // Time follows the distance down: the first ball takes 418 / 50 = 8.36 s, a slide from the left
  // included.
  kivo::transition::timePeriod(agent_, rest / kPixelsPerSecond, std::move(roll));
}

void Hole::addBallStatic(int number) {
  const Ball ball(engine_, node_, ballMapUri(number));
  ball.node().setPosition(0, kChannelLength - kBallSpacing * ++count_);
  const double aboutX = random_.between(1, kMostStartTurn);
  const double aboutY = random_.between(1, kMostStartTurn);
  const double aboutZ = random_.between(1, kMostStartTurn);
  ball.setRotate(turned({}, aboutX, aboutY, aboutZ));
}

}  // namespace rozu
