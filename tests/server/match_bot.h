#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "physics/shot.h"
#include "physics/table.h"
#include "protocol/messages/moves.h"
#include "protocol/messages/play.h"
#include "server/match/referee.h"
#include "support/scripted_client.h"

namespace server {

/// One side of a match. It keeps a table of its own from the pushes, as the game does, and fails the test when
/// that differs from the referee's.
class MatchBot {
 public:
  MatchBot(support::ScriptedClient& client, const protocol::MatchRecord& record);

  template <class Move>
  auto move(const Move& move, bool isAI = false) {
    return client.call(protocol::MoveRequest<Move>{move, record.serverid, isAI});
  }

  /// `stroke` as a shot from where the cue ball stands.
  [[nodiscard]] protocol::Hit hit(const physics::Stroke& stroke) const;

  /// Follows the pushes that have arrived.
  void watch();
  /// Shoots if it is this side's turn, with the calls that the club asks for.
  void playTurn();
  /// Whether a shot is expected from this side, for itself.
  [[nodiscard]] bool isOnTurn() const { return awaitsShot_ && record.player == protocol::kThisPlayer; }
  /// Whether a shot is expected from its computer opponent.
  [[nodiscard]] bool awaitsComputer() const {
    return awaitsShot_ && record.player == protocol::kOpponent && record.enemy.isAI;
  }
  /// The shot that the computer would choose at the table of this turn, with the ball in hand if it has it.
  [[nodiscard]] protocol::Hit computersChoice() const;
  /// Whether the shot that awaits its verdict ends the match.
  [[nodiscard]] bool sawEightDrop() const { return shot_ && shot_->pocketOf(physics::kEightBall); }

  support::ScriptedClient& client;
  /// Kept up to date by `watch`.
  protocol::MatchRecord record;
  std::optional<bool> won;
  /// The commands of all numbered pushes so far.
  std::vector<std::string> heard;
  std::set<protocol::TurnDetail> details;
  /// The opponent's shots that were pushed.
  std::vector<protocol::Hit> shotsHeard;

 private:
  [[nodiscard]] Situation situation() const;
  [[nodiscard]] physics::Table table() const;
  [[nodiscard]] std::vector<int> targets() const;
  void call(int anyTarget);
  void follow(const protocol::Message& push);
  void apply(const protocol::Verdict& verdict);

  /// As the last verdict left it.
  protocol::MatchState turnBegan_;
  bool awaitsShot_ = true;
  std::int64_t lastMsgid_ = 0;
  std::optional<physics::ShotResult> shot_;
};

}  // namespace server
