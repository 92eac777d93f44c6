#pragma once

#include <cstdint>
#include <string>

namespace rozu {

/// "1,234,567". A negative number is written without commas.
[[nodiscard]] std::string toStringWithFomat(std::int64_t amount);

}  // namespace rozu
