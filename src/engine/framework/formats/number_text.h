#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "base/text.h"

namespace kivo {

/// The finite decimal number that a field of a data file spells. White space around it and a plus sign are allowed.
[[nodiscard]] inline std::optional<double> parseFiniteNumber(std::string_view text) {
  text = base::trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  const std::optional<double> number = base::parseNumber<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace kivo
