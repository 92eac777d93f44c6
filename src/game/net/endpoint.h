/*
 * Names a server by host and port, for a socket to open.
 */
#pragma once

#include <cstdint>
#include <string>

namespace rozu {

struct Endpoint {
  std::string host;
  std::uint16_t port = 0;
};

}  // namespace rozu
