/*
 * Runs the table itself: aiming input changes `aim_` and redraws the cue and the line, and a
 * stroke locks the controls, waits briefly, strikes the ball in the physics and then steps it from
 * a frame loop. Each step is logged in `shot_`, heard, drawn and passed to `collision`; the step
 * that finds nothing moving ends the loop and hands the log with the final layout to `hit_end`.
 * `updateBallWithoutAction` reaches the same end in one call. `table_` holds the true positions,
 * and the sprites are copied from it.
 */
#include "game/table/rozu.h"

#include <cmath>

#include "base/log.h"
#include "game/client/client.h"
#include "game/net/user_info.h"
#include "game/shell/debug_switches.h"
#include "game/shell/sounds.h"
#include "game/table/balls/pocketing.h"
#include "game/table/geometry_overlay.h"
#include "game/table/rules/ball_in_hand.h"

namespace rozu {
namespace {

using physics::fromFixed;
using physics::kBallCount;

constexpr physics::Fixed kStrongStroke = 35536;
/// Balls must meet this many times as hard as a cushion to sound as loud.
constexpr double kClickDamping = 3;

std::vector<Ball> newBalls(kivo::Engine& engine, const kivo::Node& parent, const LevelTable& level) {
  const kivo::Node layer = parent.newNode();
  std::vector<Ball> balls;
  balls.reserve(kBallCount);
  for (int number = 0; number < kBallCount; ++number) balls.emplace_back(engine, layer, level.ballImage(number)).hide();
  balls.front().node().bringToFront();
  return balls;
}

}  // namespace

// Members initialise in the order of their declaration, which matters here: `balls_` reads `root_`
// and `gamecfg_`, and `hands_` takes the cue ball out of `balls_`.
Rozu::Rozu(const TableSetting& setting, LevelTable gamecfg)
    : client_(setting.client),
      agent_(setting.agent.child()),
      gamecfg_(std::move(gamecfg)),
      root_(setting.stage.newNode()),
      pockets_(root_.newNode()),
      balls_(newBalls(client_.engine, root_, gamecfg_)),
      hands_(client_.engine, agent_, cueBall().node()),
      subline_(client_.engine, root_, agent_),
      cue_(root_, agent_),
      cueNumber_(client_.userinfo.current_cue),
      cuesFetched_{cueNumber_} {
  agent_.onDestroy([root = root_] { root.remove(); });
  if (client_.debugcfg.physics) root_.add<GeometryOverlay>().sendToBack();
  refreshCue();
  hideSubline();
}

// Turns

void Rozu::hit(double power) { playStroke(aim_.stroke(physics::floorFixed(power))); }

void Rozu::lock() {
  hideSubline();
  ev.lock();
  hands_.hideHands();
}

void Rozu::play() {
  setSpin({});
  showSubline();
  ev.play();
}

// The aim

void Rozu::updateSublineWithRotation(double rotation) {
  aim_.pointAt(rotation);
  redrawAim();
}

void Rozu::updateSubline(TablePoint step) {
  aim_.turn(step, client_.record.getPoolControl());
  redrawAim();
}

void Rozu::redrawAim() {
  Subline::View view{.cueBall = cueBall().position(), .sight = table_.sight(aim_.direction()), .chalks = skill};
  if (view.sight.ball) {
    view.target = ball(*view.sight.ball).position();
    view.legal = sight(*view.sight.ball);
  }
  cue_.address(view.cueBall, aim_.rotation());
  subline_.draw(view);
  if (subline_.mark() == Subline::Mark::FullBall) ev.onRedPot();
}

void Rozu::showSubline() {
  // Redrawn first, so that what becomes visible fits the present positions.
  updateSubline();
  subline_.setVisible(true);
  cue_.setVisible(true);
}

void Rozu::hideSubline() {
  subline_.setVisible(false);
  cue_.setVisible(false);
}

void Rozu::setSpin(kivo::Vec2 tech) {
  aim_.tech = tech;
  ev.spin(tech);
}

void Rozu::useCue(int number) {
  cueNumber_ = number;
  refreshCue();
  // Each number is requested once; the set starts with the first cue, so that one is never
  // requested here. The callback draws whichever cue is then in use: after a change from 3 to 5,
  // the late arrival of 3 still shows 5.
  if (!cuesFetched_.insert(number).second) return;
  fetchCuePicture(client_.packs, number, agent_.guard([this] { refreshCue(); }));
}

void Rozu::refreshCue() { cue_.setPicture(cuePicture(client_.packs, cueNumber_)); }

// The table

void Rozu::initBall() {
  client_.sounds.playSound("pool_ingame_rack");
  updateTable(gamecfg_.layout(), gamecfg_.offTable());
}

void Rozu::updateTable(const physics::Layout& map, physics::BallMask mapFlag) {
  table_.init(map);
  table_.updateMapFlag(mapFlag);
  // The order matters: sprites take their places from the table, and the aim starts at the cue
  // ball's sprite.
  updateBallPosition();
  updateSubline();
}

void Rozu::updateBallPosition() {
  const physics::BallMask offTable = table_.offTable();
  for (int number = 0; number < kBallCount; ++number) {
    ball(number).setLive(!physics::contains(offTable, number));
    ball(number).setPosition(physics2kivo(table_.getPosition(number)));
  }
}

bool Rozu::placeBall(StagePoint finger, int number) {
  const TablePoint wish = kivo2table({std::ceil(finger.x), std::ceil(finger.y)});
  const bool accepted = placeInHand(table_, number, wish, startshoot_ ? PlacementArea::HeadArea : PlacementArea::Cloth);
  // Cleared only now, because `placeInHand` reads this mask to learn whether the ball has a place
  // on the cloth to return to.
  table_.updateMapFlag(table_.offTable() & ~physics::maskOf(number));
  ball(number).show();
  ball(number).setPosition(physics2kivo(table_.getPosition(number)));
  updateSubline();
  return accepted;
}

void Rozu::hideBall(int number) {
  table_.updateMapFlag(table_.offTable() | physics::maskOf(number));
  ball(number).hide();
}

// A shot

void Rozu::playStroke(const physics::Stroke& stroke) {
  // Locking comes before the delay, which would otherwise leave room for a second stroke.
  lock();
  playStrokeSound(stroke.vigor);
  agent_.setTimeout(kStrokeDelay, [this, stroke] { shoot(stroke); });
}

void Rozu::playStrokeSound(physics::Fixed vigor) const {
  client_.sounds.playSound(vigor < kStrongStroke ? "pool_ingame_collision_weak" : "pool_ingame_collision_strong");
}

void Rozu::shoot(const physics::Stroke& stroke) {
  table_.hit(stroke);
  updateBall();
}

void Rozu::updateBall() {
  shot_ = {};
  shotLoop_ = agent_.onFrame([this](base::Seconds, base::Seconds) {
    if (!skipsFrame()) stepShot();
  });
}

void Rozu::updateBallWithoutAction() {
  // A shot under way keeps its log, so that the result also covers the steps already shown. This
  // test must precede the cancelling, since `active` is what tells the two cases apart.
  if (!shotLoop_.active()) shot_ = {};
  shotLoop_.cancel();
  for (bool moving = true; moving;) {
    const physics::Step step = table_.update();
    shot_.add(step);
    moving = step.moving;
  }
  updateBallPosition();
  hit_end({shot_, table_.layout(), table_.offTable()});
}

// Slows a shot down for debugging: with `fps` at 3, three frames are skipped and the fourth steps
// the physics, then the count restarts. Unset or 0 skips none.
bool Rozu::skipsFrame() {
  const bool skips = framesSkipped_ < client_.debugcfg.fps.value_or(0);
  framesSkipped_ = skips ? framesSkipped_ + 1 : 0;
  return skips;
}

void Rozu::stepShot() {
  const physics::Step step = table_.update();
  shot_.add(step);
  playContactSounds(step);
  // The sprites move first, so that a drop starts from where this step left its ball.
  followPhysics();
  for (const physics::Pocketing& drop : step.potted) inHole(drop);
  collision(step);
  // A `collision` listener may have removed the game, and then no verdict must follow.
  if (step.moving || !agent_.alive()) return;

  // Cancelled first, so that `isRolling` is false in `hit_end` and a shot started there is not cut
  // off.
  shotLoop_.cancel();
  hit_end({shot_, table_.layout(), table_.offTable()});
}

void Rozu::playContactSounds(const physics::Step& step) const {
  Sounds& sounds = client_.sounds;
  for (const auto& contact : step.contacts) {
    sounds.playSound("pool_ingame_collision", fromFixed(contact.strength) / kClickDamping);
  }
  for (const auto& bounce : step.cushions) {
    sounds.playSound("pool_ingame_cushion_collision", fromFixed(bounce.strength));
  }
  for (const auto& drop : step.potted) sounds.playSound("pool_ingame_pocket", fromFixed(drop.speed));
}

void Rozu::followPhysics() const {
  // Only the presence of `fps` counts here, so 0 traces at full speed.
  const bool traced = client_.debugcfg.fps.has_value();
  if (traced) base::log("----------------");
  for (int number = 0; number < kBallCount; ++number) {
    const Ball& sprite = ball(number);
    sprite.setRotate(table_.getRotate(number));
    if (!sprite.isLive()) continue;
    const physics::Point position = table_.getPosition(number);
    sprite.setPosition(physics2kivo(position));
    if (traced) base::log("{} {} {}", number, position.x, position.y);
  }
}

void Rozu::inHole(const physics::Pocketing& drop) {
  playPocketing(client_.engine, agent_, pockets_, ball(drop.ball), drop, [this, drop] { ev.inHole(drop.ball); });
  ball(drop.ball).hide();
}

}  // namespace rozu
