#pragma once

#include <functional>

#include "base/agent.h"
#include "game/net/connection.h"
#include "game/net/endpoint.h"
#include "protocol/messages/session.h"

namespace rozu {

/// Asks a gate which game server to use. `done` runs once, unless `owner` ends first. Its `err` is the gate's own, the
/// connect error, or "gateDisconnect" when the gate closed without a word. Closing the link that it returns ends the
/// round.
Connection& asyncGate(const base::Agent& owner, const Endpoint& gate,
                      std::function<void(const protocol::GateAnswer&)> done);

}  // namespace rozu
