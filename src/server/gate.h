#pragma once

#include <cstddef>
#include <cstdint>

#include "server/options.h"
#include "server/transport/network.h"

namespace server {

/// Names the game server to whoever connects, and hangs up.
[[nodiscard]] Service gateService(std::uint16_t gamePort, const Limits& limits, std::size_t maxLinks);

}  // namespace server
