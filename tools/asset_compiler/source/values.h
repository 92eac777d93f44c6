#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

// Every value in a source is text; these read it as something else.

[[nodiscard]] std::optional<double> toNumber(std::string_view text);

/// At most four decimals and no trailing zeros, so whole numbers can go into names.
[[nodiscard]] std::string numberText(double number);

/// Everything but "", "0" and "false".
[[nodiscard]] bool isTrue(std::string_view text);

using Colour = std::array<int, 3>;

/// Reads "#rgb" or "#rrggbb".
[[nodiscard]] std::optional<Colour> toColour(std::string_view text);

/// The trimmed pieces between separators, empty ones included.
[[nodiscard]] std::vector<std::string> fields(std::string_view text, char separator);

/// The items of "a b c", of "one item | another" or of the whole-number range "1..7".
[[nodiscard]] std::vector<std::string> listItems(std::string_view text);

}  // namespace assets
