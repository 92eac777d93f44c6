#pragma once

#include <functional>
#include <optional>

#include "protocol/messages/moves.h"

namespace rozu {

enum class GameStatus {
  /// The shooter may act.
  Operate = 1,
  /// A shot is running.
  Action = 2,
  /// The balls have stopped, and the verdict has not come.
  Wait = 3,
};

/// The table of a club match, as the move queue drives it. Ids arrive checked for their range.
class AttachedMatch {
 public:
  virtual ~AttachedMatch() = default;

  [[nodiscard]] virtual GameStatus status() const = 0;
  /// Who shoots: protocol::kThisPlayer or protocol::kOpponent.
  [[nodiscard]] virtual int current() const = 0;

  virtual void otherHit(const protocol::Hit& shot) = 0;
  virtual void otherFreeBall(protocol::FreeBall spot) = 0;
  virtual void otherTechBall(protocol::TechBall spin) = 0;
  virtual void otherDragSubline(protocol::MoveSubline aim) = 0;
  virtual void otherUseSkill(int id) = 0;
  virtual void otherSelectBall(int id) = 0;
  /// `id` counts pockets from 1.
  virtual void otherSelectHole(int id) = 0;
  /// The opponent's chat phrase, which may be any number.
  virtual void talk(int id) = 0;

  /// Sets the balls and the group. The turn is handed over separately.
  virtual void updateGame(const protocol::MatchState& state) = 0;
  virtual void turn(int player) = 0;
  virtual void foul(std::optional<int> tipId) = 0;
  virtual void select(int color) = 0;
  virtual void win() = 0;
  virtual void lose() = 0;

  virtual void gameTip(int tipId) = 0;
  /// Shows a tip with the screen locked.
  virtual void gameLockTip(int tipId) = 0;

  /// The table is out of step with the server's, and has to ask for the whole state.
  virtual void reLine() = 0;
  /// Gives the match up for a friend's challenge; `left` runs in place of the result screen.
  virtual void leaveGame(std::function<void()> left) = 0;
};

}  // namespace rozu
