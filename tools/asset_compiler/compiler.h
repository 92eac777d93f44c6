#pragma once

#include <filesystem>

#include "package/package.h"

namespace assets {

struct Compilation {
  Package package;
  std::set<std::string> downloads;    ///< Paths that are fetched on demand and not shipped.
  std::set<std::string> alsoShipped;  ///< Those of `downloads` that are shipped all the same.

  /// Every file read and every folder listed. If none of them changes, neither does the result.
  std::vector<std::filesystem::path> inputs;
};

/// Reads and checks all sources under `folder`. Draws nothing yet. Throws SourceError at the first fault.
[[nodiscard]] Compilation compile(const std::filesystem::path& folder);

}  // namespace assets
