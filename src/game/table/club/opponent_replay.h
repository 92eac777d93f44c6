#pragma once

#include <functional>

#include "base/agent.h"
#include "physics/stroke.h"

namespace rozu {

class Rozu;

/// A drag is relayed this often, and the watcher takes as long to follow each message.
inline constexpr base::Seconds moveSublineTimeOut = 0.5;

/// Moves the cue and the cue ball as the opponent does. It only shows: the physics is the game's to change.
class OpponentReplay {
 public:
  using Callback = std::function<void()>;

  explicit OpponentReplay(Rozu& game) : game_(game) {}

  /// Turns the cue the shorter way round.
  void turnCue(physics::Direction aim);
  /// Slides the cue ball's picture to `spot`. The aim is away until the ball has been left alone for a second.
  void carryCueBall(physics::Point spot, Callback onArrival);
  /// Turns the cue, draws it back, drives it through and takes it away.
  void swing(const physics::Stroke& stroke, Callback onStruck);
  /// Ends all of these without their callbacks.
  void stop() const;

 private:
  Rozu& game_;
  base::ScopedConnection dragView_;
  base::ScopedConnection freeBallView_;
  base::ScopedConnection aimReturn_;
  base::ScopedAgent swing_;
};

}  // namespace rozu
