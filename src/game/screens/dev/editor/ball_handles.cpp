/*
 * Puts a round touch area on each ball and turns taps and drags on it into a selection and into
 * moves of the game's balls. The selection in moveList_ is what parking, nudging and dragging work
 * on, and it ends when the game goes into record mode. The game's changed signal drives that, so
 * the grips follow the mode without being told by the screen.
 */
#include "game/screens/dev/editor/ball_handles.h"

#include <cmath>

#include "engine/host/canvas.h"
#include "engine/ui/ui.h"
#include "game/screens/dev/editor/pool_moveball.h"

namespace rozu {
namespace {

using kivo::TouchEvent;

constexpr double kGripRadius = 16;
constexpr kivo::Vec2 kHandOffset{13, -13};

/// Lines up and to the left from a ball, for lining it up with others.
class Guides final : public kivo::Presentation {
 public:
  void draw(kivo::Canvas& canvas) override {
    canvas.tint({1, 1, 1, 0.5});
    canvas.drawLine({}, {0, -kStageWidth});
    canvas.drawLine({}, {-kStageWidth, 0});
  }
};

}  // namespace

BallHandles::BallHandles(kivo::Ui& ui, const base::Agent& agent, PoolMoveball& game) : ui_(ui), game_(game) {
  for (int number = 0; number < physics::kBallCount; ++number) {
    const kivo::Node& grip = grips_.emplace_back(game_.ball(number).node().newNode());
    kivo::TouchNode& touch = ui_.touchNode(agent, grip).withShape(kivo::hit::Circle{kGripRadius}).catchDrag();
    touch.catchTap([this, number] { toggle(number); });
    touch.evDragBegin.add([this, number](const TouchEvent&) { beginDrag(number); });
    touch.evDragging.add([this, number](const TouchEvent& event) { drag(number, event); });
    touch.evDragEnd.add([this](const TouchEvent&) { dragGuides_.remove(); });
  }
  agent.listen(game_.changed, [this] { followMode(); });
}

// A hidden grip leaves its touches to the aim.
void BallHandles::followMode() {
  for (const kivo::Node& grip : grips_) grip.setVisible(!game_.isRecording());
  if (game_.isRecording()) deselectAll();
}

void BallHandles::toggle(int number) {
  // Extracting both tests and deselects: a filled handle means the ball was selected, and its
  // marker goes with it.
  if (const auto selected = moveList_.extract(number)) return selected.mapped().remove();
  const kivo::Node marker = game_.ball(number).node().add<Guides>();
  // The hand hangs on the marker, so removing the marker clears guides and hand together.
  newBallFrame(ui_.engine(), marker, "ui_ingame_hand.png").setPosition(kHandOffset);
  moveList_[number] = marker;
}

void BallHandles::deselectAll() {
  for (const auto& selected : std::exchange(moveList_, {})) selected.second.remove();
}

void BallHandles::parkSelected() {
  for (const auto& selected : moveList_) game_.park(selected.first);
}

void BallHandles::nudgeSelected(kivo::Vec2 step) {
  // Balls move one after another, and one that would overlap another stays put, so the order of
  // moveList_ can decide which of two touching balls gets through.
  for (const auto& selected : moveList_) {
    const int number = selected.first;
    game_.moveBall(number, StagePoint::of(step + game_.ball(number).position()));
    moved(number);
  }
}

void BallHandles::beginDrag(int number) {
  const Ball& dragged = game_.ball(number);
  dragGuides_ = dragged.node().add<Guides>();
  followers_.clear();
  for (const auto& selected : moveList_) {
    // If the dragged ball is itself selected, it becomes a follower with offset zero and lands on
    // the same spot as the finger.
    followers_[selected.first] = kivo::Vec2(game_.ball(selected.first).position()) - dragged.position();
  }
}

void BallHandles::drag(int number, const TouchEvent& touch) {
  // A key can switch the mode while the finger is still down.
  if (game_.isRecording()) return;
  const kivo::Vec2 exact = game_.ball(number).node().parent().screenToLocal(touch.position);
  const kivo::Vec2 finger{std::ceil(exact.x), std::ceil(exact.y)};
  // Offsets date from the start of the drag, so a follower that was blocked finds its place again
  // once there is room. With offset (30, 10) and a finger at (200.3, 80), rounded up to (201, 80),
  // it goes to (231, 90).
  for (const auto& [follower, offset] : followers_) game_.moveBall(follower, StagePoint::of(finger + offset));
  game_.moveBall(number, StagePoint::of(finger));
  moved(number);
}

}  // namespace rozu
