#pragma once

#include <string>
#include <vector>

namespace assets {

/// Calls one of the functions that expressions may use. Throws std::invalid_argument with the reason.
[[nodiscard]] std::string callFunction(const std::string& name, const std::vector<std::string>& arguments);

/// The number in `text`. Throws std::invalid_argument if there is none.
[[nodiscard]] double numberArgument(const std::string& text);

}  // namespace assets
