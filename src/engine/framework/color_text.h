#pragma once

#include <optional>
#include <string_view>

#include "engine/host/color.h"

namespace kivo {

/// Reads "RRGGBB" or "AARRGGBB"; whatever is not a pair of hexadecimal digits, such as a "#", is skipped.
[[nodiscard]] std::optional<Color> tryParseColor(std::string_view text);

/// The same for texts that must be colours. Throws "... is not a color string.".
[[nodiscard]] Color parseColor(std::string_view text);

}  // namespace kivo
