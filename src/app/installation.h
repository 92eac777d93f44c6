#pragma once

#include <filesystem>
#include <string_view>

#include "engine/host/geometry.h"

namespace rozu {

/// Where the build put the game's files: beside the folder of the running program.
struct Installation {
  std::filesystem::path package;
  std::filesystem::path content;

  /// Throws when the package is not there.
  [[nodiscard]] static Installation ofThisProgram();
};

/// The game's folder among the user's application data.
[[nodiscard]] std::filesystem::path userDataDir();

/// Reads "WIDTHxHEIGHT". Throws std::invalid_argument with a line fit for the user.
[[nodiscard]] kivo::Size parseViewSize(std::string_view text);

}  // namespace rozu
