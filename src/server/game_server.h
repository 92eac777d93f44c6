#pragma once

#include "server/transport/network.h"

namespace server {

struct World;

/// Cuts each connection's bytes into requests and hands them to the world's commands.
[[nodiscard]] Service gameService(World& world);

}  // namespace server
