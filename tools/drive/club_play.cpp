/*
 * Plays a turn of a club match through touches on the selected device. The calls for ball and
 * pocket come first, then the aim, then the pull and release of the cue. The game runs on between
 * touches, so the right to play is looked up again from the device before going on.
 */
#include "drive/club_play.h"

#include "drive/cueing.h"
#include "drive/finger.h"
#include "game/client/client.h"
#include "game/table/balls/pocketing.h"
#include "game/table/club/pool8.h"
#include "game/table/controls/game_control.h"

namespace drive {
namespace {

constexpr base::Seconds kAnswerTime = 0.25;

kivo::Vec2 pocketOnScreen(const rozu::Pool8& game, int pocket) {
  // Pocket centres are in the coordinates of the node that holds the balls, hence the cue ball's
  // parent.
  return game.cueBall().node().parent().localToScreen(rozu::pocketCentre(pocket));
}

}  // namespace

rozu::Pool8* matchOn(const Device& device) {
  const rozu::GameControl* table = device.app ? device.app->client().liveTable : nullptr;
  // Null as well when the live table runs a game of another kind.
  return table != nullptr ? dynamic_cast<rozu::Pool8*>(table->game()) : nullptr;
}

bool isToPlay(const Device& device) {
  const rozu::Pool8* game = matchOn(device);
  return game != nullptr && game->acceptsAim() && !game->isResynchronising() &&
         game->cueBall().node().stage().touchEnabled();
}

kivo::Vec2 ballOnScreen(const rozu::Pool8& game, int ball) { return game.ball(ball).node().localToScreen(); }

void tapAndWait(Rig& rig, kivo::Vec2 point) {
  tapAt(rig, point);
  rig.run(kAnswerTime);
}

void playPlannedShot(Rig& rig, const rozu::Pool8& game, const ShotPlan& plan) {
  const auto stillToPlay = [&rig] { return isToPlay(rig.device()); };
  // The caller must have found the player to be on turn. A ball already selected is not tapped
  // again.
  if (plan.ball && !game.selectBallIndex()) tapAndWait(rig, ballOnScreen(game, *plan.ball));
  if (stillToPlay() && plan.pocket && !game.selectHoleIndex()) tapAndWait(rig, pocketOnScreen(game, *plan.pocket));
  if (stillToPlay()) tapAndWait(rig, aimingPoint(game, plan.rotation));
  if (!stillToPlay()) return;
  drawCue(rig, rig.client().liveTable->slider, plan.power);
  // Letting go makes the shot. It goes through the client's input, not the game, since the table
  // may have gone during the pull.
  rig.client().host.input().release();
  rig.run(kAnswerTime);
}

}  // namespace drive
