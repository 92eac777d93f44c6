#pragma once

#include <variant>
#include <vector>

#include "base/random.h"
#include "protocol/config/configs.h"
#include "protocol/messages/moves.h"
#include "protocol/player_record.h"
#include "server/match/match_table.h"
#include "server/match/playback.h"
#include "server/match/referee.h"

namespace server {

/// Makes up a computer opponent who looks at home in `club` beside a player of `level`. It has no account and no id.
[[nodiscard]] protocol::PlayerRecord computerPlayer(const protocol::Configs& configs, int club, int level,
                                                    base::Random& random);

/// All that the computer needs to choose its shot, copied, so that it can be chosen on any thread.
struct ComputerQuestion {
  /// The shooter's at `table` in `situation`.
  ComputerQuestion(const MatchTable& table, const Situation& situation, bool ballInHand);

  MatchTable table;
  std::vector<int> targets;
  bool ballInHand = false;
  /// With the ball in hand, only in the head area.
  bool isBreak = false;
};

/// The computer's choice of shot, which is the physics' proposal: where it puts the ball in hand, and the shot from
/// there, `AIHitVigor` times as hard as proposed. It takes a few milliseconds at most, the same on every machine.
[[nodiscard]] protocol::Hit decide(const ComputerQuestion& question);

/// The computer's break, as a player's: a full stroke from a spot in the head area at the head ball's centre, give or
/// take half a pixel, both drawn from `random`.
[[nodiscard]] protocol::Hit computerBreak(base::Random& random);

/// One of the ways in which the computer turns its cue before it shoots.
struct ComputerScript;
[[nodiscard]] const ComputerScript& pickComputerScript(base::Random& random);

/// One move of the computer, `after` seconds into its turn.
struct ComputerMove {
  Time after = 0;
  std::variant<protocol::FreeBall, protocol::MoveSubline, protocol::Hit> move;
};

/// The computer's turn once it has chosen `shot`: it puts the ball in hand down where the shot needs it, if that is
/// not where the cue ball lies, halfway through its first wait, then feels for the aim as `script` has it and shoots,
/// 6 to 9 s after the turn begins. The last move is the shot.
[[nodiscard]] std::vector<ComputerMove> computerTurn(const protocol::Hit& shot, physics::Point cueBall,
                                                     const ComputerScript& script);

}  // namespace server
