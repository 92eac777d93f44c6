#pragma once

#include <cstddef>

#include "server/options.h"
#include "server/transport/network.h"

namespace server {

/// HTTP: the published content at "/" and the package's notice board at "/notice-board/". One request a connection.
/// Files are streamed from the disk.
[[nodiscard]] Service contentService(const Options& options, std::size_t maxLinks);

}  // namespace server
