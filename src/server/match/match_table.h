#pragma once

#include <span>

#include "physics/layout.h"
#include "physics/racks.h"
#include "physics/shot.h"
#include "physics/table.h"

namespace server {

/// The balls of one match between shots. The cue ball is always in play.
class MatchTable {
 public:
  /// The rack.
  MatchTable() = default;
  /// Balls at rest as a shot left them.
  MatchTable(const physics::Layout& layout, physics::BallMask offTable);

  [[nodiscard]] const physics::Layout& layout() const { return layout_; }
  [[nodiscard]] physics::BallMask offTable() const { return offTable_; }
  [[nodiscard]] physics::Point cueBall() const { return layout_[physics::kCueBall]; }

  /// Whether a player with the ball in hand may put it at `spot`: on the cloth, clear of the other balls, and for the
  /// break within the head area. Where the last shot left it is always allowed.
  [[nodiscard]] bool allows(physics::Point spot, bool isBreak) const;
  /// Where a player with the ball in hand may put it, clear of the other balls.
  [[nodiscard]] static physics::Area handArea(bool isBreak);
  void place(physics::Point spot) { layout_[physics::kCueBall] = spot; }

  /// The physics' proposal of a shot at one of `targets` from where the balls stand.
  [[nodiscard]] physics::Stroke proposeShot(std::span<const int> targets) const;
  /// The same with the cue ball in hand: where to put it, and the shot from there.
  [[nodiscard]] physics::Placement proposeWithBallInHand(std::span<const int> targets, bool isBreak) const;

  /// Plays a shot to its end. A potted cue ball comes back on the head spot, or on the nearest free one behind it.
  physics::ShotLog play(const physics::Stroke& stroke);

 private:
  [[nodiscard]] physics::Table asTable() const;
  [[nodiscard]] bool isFree(physics::Point spot) const;
  [[nodiscard]] physics::Point freeSpot() const;

  physics::Layout layout_ = physics::kClubRack;
  physics::BallMask offTable_ = 0;
  physics::Point restingSpot_ = cueBall();
};

}  // namespace server
