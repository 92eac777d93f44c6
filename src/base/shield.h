#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"

namespace base {

/// Runs somebody else's code from a loop or a queue that has to go on. What it throws is warned of under the name
/// `what`, and its message is returned.
template <class Action>
std::optional<std::string> shielded(std::string_view what, const Action& action) {
  try {
    action();
    return std::nullopt;
  } catch (const std::exception& error) {
    warn("{} failed: {}", what, error.what());
    return error.what();
  }
}

}  // namespace base
