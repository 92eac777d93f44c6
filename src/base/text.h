#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// The pieces between separators, empty ones included. They point into `text`.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator);

/// Without the white space at either end.
[[nodiscard]] std::string_view trim(std::string_view text);

/// Only ASCII letters change.
[[nodiscard]] std::string toLower(std::string_view text);
[[nodiscard]] std::string toUpper(std::string_view text);

[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Empties `text` and gives its memory back, which assigning an empty string does not: that keeps the old buffer.
inline void release(std::string& text) { std::string().swap(text); }

/// The decimal number that is the whole of `text`; nothing when there is more or less, or it does not fit.
template <class Number>
[[nodiscard]] std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

}  // namespace base
