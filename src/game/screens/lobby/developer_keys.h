#pragma once

#include <functional>

#include "base/agent.h"

namespace rozu {

struct Client;

/// The desktop build's short cuts in the lobby, to screens and prompts that are slow to reach by playing.
base::Connection listenToDeveloperKeys(Client& client, const base::Agent& agent, std::function<void()> unlockLobby);

}  // namespace rozu
