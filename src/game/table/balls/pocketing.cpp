/*
 * Plays a ball's drop in a temporary node that sits on the pocket and is turned so that its y
 * points to the table. One set of keyframes can thus serve every pocket. Speed and entry side
 * choose the action, and the node goes when the action ends.
 */
#include "game/table/balls/pocketing.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/framework/engine.h"
#include "engine/framework/keyframes/action.h"
#include "physics/geometry.h"

namespace rozu {
namespace {

using std::numbers::pi;

/// By pocket id: the rotation at which a node's y points from the pocket toward the table.
constexpr std::array<double, physics::kPocketCount> kFacing{0, pi, pi / 4, 3 * pi / 4, 5 * pi / 4, 7 * pi / 4};

constexpr physics::Fixed kSlowDrop = 30000;
constexpr physics::Fixed kFastDrop = 100000;
constexpr double kRightEntry = 1.3;
constexpr double kLeftEntry = 1.7;

}  // namespace

StagePoint pocketCentre(int pocket) { return table2kivo(physics::hole.at(static_cast<std::size_t>(pocket)).centre); }

// Both speed limits are inclusive, and speeds between them stay normal. Straight in is an angle of
// pi / 2, about 1.57, which lies between 1.3 and 1.7 and adds no side. An offset of (10, 10) gives
// 0.79 and "_right"; (-10, 10) gives 2.36 and "_left".
std::string pocketingAction(kivo::Vec2 offset, physics::Fixed speed) {
  std::string action = "action_normal";
  if (speed >= kFastDrop) action = "action_big";
  if (speed <= kSlowDrop) action = "action_small";

  double entry = std::atan2(offset.y, offset.x);
  if (entry < 0) entry += 2 * pi;
  if (entry < kRightEntry) action += "_right";
  if (entry > kLeftEntry) action += "_left";
  return action;
}

void playPocketing(kivo::Engine& engine, const base::Agent& agent, const kivo::Node& parent, const Ball& ball,
                   const physics::Pocketing& drop, std::function<void()> onSunk) {
  const double facing = kFacing.at(static_cast<std::size_t>(drop.pocket));
  const kivo::Node pocket = parent.newNode().setPosition(pocketCentre(drop.pocket)).setRotation(facing);
  const kivo::Vec2 offset = pocket.parentToLocal(ball.position());

  const Ball likeness(engine, pocket, ball);
  likeness.node().setPosition(offset);
  likeness.body().setRotation(-facing);  // The light stays where it is.

  const std::string action = pocketingAction(offset, drop.speed);
  // A copy, because the next line changes it for this drop alone.
  kivo::KeyframeTable table = *engine.keyframes("data/action/inhole");
  // The first keyframe becomes the ball's own offset, so the likeness starts exactly where the
  // ball was.
  table.track(action, "ball").position[0] = {offset.x, offset.y};
  const kivo::Action player(engine, agent, std::move(table),
                            kivo::symbolsOf({{"ball", likeness.node()}, {"effect", likeness.body()}}));
  player.playAction(action, [player, pocket, onSunk = std::move(onSunk)] {
    player.remove();
    pocket.remove();
    // Called last, so the callback finds the likeness already gone.
    onSunk();
  });
}

}  // namespace rozu
