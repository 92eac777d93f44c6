#pragma once

#include "base/agent.h"
#include "game/net/on_reply.h"
#include "protocol/messages/moves.h"

namespace base {
class Random;
}

namespace rozu {

class PlayRequests;

/// Plays one turn for the computer opponent: it thinks, feels for the aim and sends `proposal`, `AIHitVigor` times as
/// hard, 6 to 9 s from now. The moves only go to the server, which pushes them back like any opponent's. Removing
/// `agent` ends the turn wherever it is.
void playComputerTurn(const base::Agent& agent, PlayRequests& requests, base::Random& random, protocol::Hit proposal,
                      OnReply<> onShotAnswered);

}  // namespace rozu
