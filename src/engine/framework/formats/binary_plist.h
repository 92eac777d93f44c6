#pragma once

#include <string_view>

#include "engine/framework/plist.h"

namespace kivo {

inline constexpr std::string_view kBinaryPlistHeader = "bplist00";

/// The binary half of `parsePlist`. Dates, data and UTF-16 strings are not supported.
[[nodiscard]] Plist parseBinaryPlist(std::string_view document);

}  // namespace kivo
