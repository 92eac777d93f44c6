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

/// One move of the computer, `after` seconds into its turn.
struct ComputerMove {
  Time after = 0;
  std::variant<protocol::MoveSubline, protocol::Hit> move;
};

/// The computer's turn at `table` in `situation`: it thinks, feels for the aim and shoots the physics' proposal,
/// `AIHitVigor` times as hard, 6 to 9 s after the turn begins. The last move is the shot.
[[nodiscard]] std::vector<ComputerMove> computerTurn(const MatchTable& table, const Situation& situation,
                                                     base::Random& random);

}  // namespace server
