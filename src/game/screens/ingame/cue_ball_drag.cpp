#include "game/screens/ingame/cue_ball_drag.h"

#include "engine/ui/ui.h"
#include "game/table/rozu.h"

namespace rozu {
namespace {

/// A fingertip's reach. Further out, a drag must still turn the cue or pull the slider: a drag that begins a hand's
/// breadth from the ball, as most aiming does, would carry the ball if the grip reached that far.
constexpr double kGripRadius = 50;

}  // namespace

void CueBallDrag::attach(Rozu& game) {
  detach();
  attachment_ = agent_.child();
  game.hands().showHands();

  const kivo::Node ball = game.cueBall().node();
  const kivo::Node grip = ball.newNode();
  attachment_.onDestroy([grip] { grip.remove(); });
  const auto fingerOf = [table = ball.parent()](const kivo::TouchEvent& touch) {
    return StagePoint::of(table.screenToLocal(touch.position));
  };

  kivo::TouchNode& touchNode = ui_.touchNode(attachment_, grip).withShape(kivo::hit::Circle{kGripRadius}).catchDrag();
  touchNode.evDragBegin.add([this, &game](const kivo::TouchEvent&) {
    game.lock();
    game.hands().showBigBall();
    pickedUp();
  });
  touchNode.evDragging.add([&game, fingerOf](const kivo::TouchEvent& touch) { game.freeBall(fingerOf(touch)); });
  touchNode.evDragEnd.add([this, &game, fingerOf](const kivo::TouchEvent& touch) {
    game.DropFreeBall(fingerOf(touch));
    game.play();
    game.hands().hideBigBall();
    game.hands().showHands();
    dropped();
  });
}

}  // namespace rozu
