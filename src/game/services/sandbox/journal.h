#pragma once

#include <string_view>
#include <vector>

#include "game/services/sandbox/environment.h"

namespace rozu::sandbox {

/// A file of lines, each the time, a kind and some texts, with tabs between. One that has grown large is moved aside
/// at the start of a run.
class Journal {
 public:
  Journal(const Environment& environment, std::string_view uri);

  void add(std::string_view kind, const std::vector<std::string_view>& texts) const;

 private:
  const Environment& environment_;
  std::string_view uri_;
};

}  // namespace rozu::sandbox
