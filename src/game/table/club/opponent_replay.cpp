/*
 * Replays the opponent's moves as timed transitions on the game's cue, aim and cue ball. Each kind
 * of move keeps its own handle, so `stop` can end them all.
 */
#include "game/table/club/opponent_replay.h"

#include "engine/framework/transition.h"
#include "game/table/rozu.h"

namespace rozu {
namespace {

using kivo::transition::change;

constexpr base::Seconds kSettleTime = 1;

}  // namespace

void OpponentReplay::turnCue(physics::Direction aim) {
  const double from = game_.aim().rotation();
  // The end is counted from the present rotation, not normalised: from 3.1 to -3.1 the cue turns
  // on to about 3.18 instead of nearly a full circle back.
  dragView_ = change(
      game_.agent(), moveSublineTimeOut, [this](double rotation) { game_.updateSublineWithRotation(rotation); }, from,
      from + shortestTurn(from, rotationOf(aim)));
}

void OpponentReplay::carryCueBall(physics::Point spot, Callback onArrival) {
  game_.lock();
  freeBallView_ = kivo::transition::moveTo(game_.agent(), game_.cueBall().node(), moveSublineTimeOut,
                                           physics2kivo(spot), std::move(onArrival));
  // Due 1.5 s from now: half a second of sliding, then a second of rest.
  aimReturn_ = game_.agent().setTimeout(moveSublineTimeOut + kSettleTime, [this] { game_.play(); });
}

void OpponentReplay::swing(const physics::Stroke& stroke, Callback onStruck) {
  // A pending return of the aim would otherwise call `play` in the middle of the swing.
  aimReturn_.cancel();
  game_.showSubline();
  turnCue({stroke.rx, stroke.ry});

  const auto setPull = [this](double pixels) { game_.cue().setPull(pixels); };
  const double drawn = physics::fromFixed(stroke.vigor) * physics::pole_control_wide;
  const auto finish = [this, onStruck = std::move(onStruck)] {
    stop();
    game_.lock();
    game_.cue().setPull(0);
    onStruck();
  };
  const auto driveThrough = [=, this] { change(swing_, Cue::kStrokeTime, setPull, drawn, -Cue::kOvershoot, finish); };

  // Both halves of the swing run on this child agent, so removing it ends whichever is under way.
  swing_ = game_.agent().child();
  swing_.setTimeout(moveSublineTimeOut,
                    [=, this] { change(swing_, Cue::kStrokeTime, setPull, 0, drawn, driveThrough); });
}

void OpponentReplay::stop() const {
  dragView_.cancel();
  freeBallView_.cancel();
  aimReturn_.cancel();
  swing_.remove();
}

}  // namespace rozu
