#pragma once

#include <cstdint>
#include <filesystem>
#include <set>

#include "package/package.h"

namespace assets {

struct Destination {
  std::filesystem::path folder;  ///< Receives res/, content/ and the ledger of what they hold.
  std::filesystem::path cache;   ///< Finished pictures by digest; any number of builds may share it.
  int64_t now = 0;               ///< Unix seconds. Revisions come from it, so they rise even across a clean build.
};

/// Brings the shipped package and the content server's tree in step with `package`, drawing in parallel and touching
/// only what changed. The paths in `downloads` go to the content server alone, under "extraRes/", unless they are
/// `alsoShipped`.
/// Returns how many files were written anew.
size_t publish(const Package& package, const std::set<std::string>& downloads, const Destination& destination,
               const std::set<std::string>& alsoShipped = {});

}  // namespace assets
