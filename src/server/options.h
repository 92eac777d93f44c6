#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace server {

/// Port 0 asks for any free one.
struct Ports {
  std::uint16_t gate = 0;
  std::uint16_t game = 0;
  std::uint16_t content = 0;
};

struct Options {
  /// Holds the database; made when missing. Only one process at a time can serve from it.
  std::filesystem::path dataDir;
  /// The game's package, for the configurations and the notice board.
  std::filesystem::path resourceDir;
  /// The published content.
  std::filesystem::path contentDir;
  std::string bind = "127.0.0.1";
  Ports ports;
  /// Honours the receipts of the sandbox store and the tokens of the sandbox Facebook.
  bool sandbox = false;
};

}  // namespace server
