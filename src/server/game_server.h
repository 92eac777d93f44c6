#pragma once

#include <cstddef>

#include "server/transport/network.h"

namespace server {

struct World;

/// Cuts each connection's bytes into requests and hands them to the world's commands. `maxLinks` is what the
/// descriptors leave of the world's connection limit.
[[nodiscard]] Service gameService(World& world, std::size_t maxLinks);

}  // namespace server
