#pragma once

#include "server/options.h"
#include "server/transport/network.h"

namespace server {

/// HTTP: the published content at "/" and the package's notice board at "/notice-board/". One request a connection.
[[nodiscard]] Service contentService(const Options& options);

}  // namespace server
