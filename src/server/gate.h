#pragma once

#include <cstdint>

#include "server/transport/network.h"

namespace server {

/// Names the game server to whoever connects, and hangs up.
[[nodiscard]] Service gateService(std::uint16_t gamePort);

}  // namespace server
