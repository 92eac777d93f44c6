/*
 * Turns touches on the table, the spin disc and the power slider into calls on the game and into
 * signals for the screen. registerGameControl must come first, since the handlers use game_
 * unchecked. Table touches pass through mayAim, which needs both playing and the game's consent. A
 * shot starts in pull, which moves slider and cue together, and ends in release, which fires hit
 * once the slider has run back.
 */
#include "game/table/controls/game_control.h"

#include <cmath>
#include <utility>

#include "engine/framework/transition.h"
#include "engine/ui/touch/gestures.h"
#include "game/client/client.h"
#include "game/table/rozu.h"

namespace rozu {
namespace {

using kivo::TouchEvent;
using physics::pole_control_wide;

constexpr double kDiscTouchRadius = 180;
/// Long enough to see where the dot went.
constexpr base::Seconds kDiscLinger = 0.1;
/// A slider released this close to its rest was not meant as a shot.
constexpr double kLeastShotTravel = 5;

}  // namespace

GameControl::GameControl(Client& client, base::Agent agent, const kivo::Layout& layout)
    : slider(client, layout), disc(layout), client_(client), agent_(std::move(agent)), layout_(layout) {}

void GameControl::registerGameControl(Rozu& game) {
  game_ = &game;
  client_.liveTable = this;
  agent_.onDestroy([&client = client_, self = this] {
    // Another control may have taken the place since, and its entry must stay.
    if (client.liveTable == self) client.liveTable = nullptr;
  });
  agent_.listen(game.ev.spin, [this](kivo::Vec2 tech) { disc.setDot(tech * physics::large_techball_radius); });
  listenToTable();
  if (layout_.has("layer_mainball")) listenToDisc();
  listenToSlider();
}

void GameControl::listenToTable() {
  kivo::TouchNode& table = layout_["NA_bt_bg"].touchNode();
  table.withShape(kivo::hit::ScreenMask{}).catchTap().catchDrag();
  watchForHolds(table);

  agent_.listen(table.evTapped, [this](const TouchEvent& touch) {
    // The finger lifted after a long rest, so this tap neither closes panels nor aims.
    if (held_) return;
    dismiss();
    if (client_.record.isTouchOn() && mayAim()) aimAt(onStage(touch));
  });
  agent_.listen(table.evDragBegin, [this](const TouchEvent& touch) {
    sweep_ = DragSweep(onStage(touch));
    if (!held_) dismiss();
  });
  agent_.listen(table.evDragging, [this](const TouchEvent& touch) {
    const auto step = sweep_.step(onStage(touch), game_->cueBall().position());
    if (step && !held_ && mayAim()) game_->dragSubline(*step);
  });
}

// A resting finger is neither a tap nor a drag. Catching it as a hold would also take it from the slider and from the
// cue ball in hand, where a player may well pause before moving.
void GameControl::watchForHolds(kivo::TouchNode& table) {
  agent_.listen(table.catchTouch().evTouchDown, [this](const TouchEvent& touch) {
    held_ = false;
    restingAt_ = touch.position;
    pressedAt_ = touch.time;
  });
  agent_.listen(table.evTouching, [this](const TouchEvent& touch) {
    // Straying is checked first and empties restingAt_ until the next touch, so a finger that has
    // moved and then stops cannot become a hold.
    if (restingAt_ && (touch.position - *restingAt_).length() > kivo::kHoldSlack) restingAt_.reset();
    if (restingAt_ && touch.time - pressedAt_ > kivo::kHoldTime) held_ = true;
  });
}

bool GameControl::mayAim() const { return playing && game_->acceptsAim(); }

StagePoint GameControl::onStage(const TouchEvent& touch) const {
  return StagePoint::of(layout_.node("gameStage").screenToLocal(touch.position));
}

void GameControl::aimAt(StagePoint point) {
  const kivo::Vec2 towards = kivo::Vec2(point) - game_->cueBall().position();
  // The angle is in radians from the x axis: with the ball at (100, 100), a finger at (200, 100)
  // gives 0 and one at (100, 200) gives half of pi.
  game_->rotationSubline(std::atan2(towards.y, towards.x));
}

void GameControl::listenToDisc() {
  kivo::TouchNode& face = layout_["layer_mainball"].touchNode();
  face.withShape(kivo::hit::Circle{kDiscTouchRadius}).catchTap().catchDrag();

  agent_.listen(face.evTapped, [this](const TouchEvent& touch) { chooseSpin(touch); });
  agent_.listen(face.evDragging,
                [this](const TouchEvent& touch) { disc.setDot(disc.node().screenToLocal(touch.position)); });
  agent_.listen(face.evDragEnd, [this](const TouchEvent& touch) { chooseSpin(touch); });
}

void GameControl::chooseSpin(const TouchEvent& touch) {
  disc.setDot(disc.node().screenToLocal(touch.position));
  // Takes the spin back from the disc and not from the touch, so the game gets the dot that the
  // disc holds.
  game_->techBall(disc.dot());
  agent_.setTimeout(kDiscLinger, [this] { dismiss(); });
}

// A nudge too short to become a drag is still the slider's: let through, it would aim the cue at the slider.
void GameControl::listenToSlider() {
  kivo::TouchNode& track = slider.touchNode().catchDrag().catchTap();
  agent_.listen(track.evDragBegin, [this](const TouchEvent& touch) {
    lastPull_ = touch.position;
    dismiss();
    grabbed();
  });
  agent_.listen(track.evDragging, [this](const TouchEvent& touch) { pull(touch.position); });
  agent_.listen(track.evDragEnd, [this](const TouchEvent&) { release(); });
}

// Only movement along the pull direction counts: with direction (0, 1), a move of (3, 10) takes a
// travel of 20 to 30. Cue and signal read the travel back because setTravel limits it. The
// finger's place is kept even at the limit, so turning back takes effect at once.
void GameControl::pull(kivo::Vec2 finger) {
  const kivo::Vec2 moved = finger - std::exchange(lastPull_, finger);
  slider.setTravel(slider.travel() + dot(moved, slider.pullDirection()));
  game_->cue().setPull(slider.travel());
  hiter(slider.travel() / pole_control_wide);
}

void GameControl::release() {
  const double travel = slider.travel();
  if (travel <= 0) return;
  // The length is tested first, so a travel of 5 or less leaves playing set and the player can try
  // again. A longer one clears it, and a second release cannot shoot.
  const bool shoots = travel > kLeastShotTravel && std::exchange(playing, false);

  game_->cue().strike();
  // The travel was copied above because this runs the slider back to 0. The shot follows at the
  // end, when the cue has finished its stroke.
  kivo::transition::change(
      agent_, Cue::kStrokeTime, [this](double left) { slider.setTravel(left); }, travel, 0,
      [this, shoots, travel] {
        if (shoots) hit(travel / pole_control_wide);
      });
}

}  // namespace rozu
