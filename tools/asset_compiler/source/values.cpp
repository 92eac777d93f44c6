/*
 * Turns the text of source values into numbers, colours, flags and lists, and numbers back into
 * text. Numbers and colours that do not parse come back as nullopt, so the caller decides whether
 * that is a fault. Lists build on the number reader for ranges and on the field splitter for "|".
 */
#include "source/values.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "base/text.h"

namespace assets {
namespace {

// Nullopt means that the word is no range and stays as written; "7..1" is a range without items,
// so it vanishes from the list.
std::optional<std::vector<std::string>> rangeItems(std::string_view text) {
  const size_t dots = text.find("..");
  if (dots == std::string_view::npos) return std::nullopt;
  const auto first = toNumber(text.substr(0, dots));
  const auto last = toNumber(text.substr(dots + 2));
  if (!first || !last) return std::nullopt;
  std::vector<std::string> items;
  for (long i = std::lround(*first); i <= std::lround(*last); ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace

std::optional<double> toNumber(std::string_view text) {
  const auto number = base::parseNumber<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string numberText(double number) {
  std::string text = fmt::format("{:.4f}", number);
  // The format writes a decimal point even for whole numbers, which stops the stripping: 10 goes
  // "10.0000", "10.", "10".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.00001 rounds to "-0.0000" and would end as "-0".
  return text == "-0" ? "0" : text;
}

bool isTrue(std::string_view text) { return !text.empty() && text != "0" && text != "false"; }

std::optional<Colour> toColour(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
  const size_t digits = text.size() / 3;
  Colour colour{};
  for (size_t i = 0; i < colour.size(); ++i) {
    const char* first = text.data() + 1 + i * digits;
    if (std::from_chars(first, first + digits, colour[i], 16).ptr != first + digits) return std::nullopt;
    // Doubles a short digit: "f" is 15, and 15 * 17 = 255, the same as "ff".
    if (digits == 1) colour[i] *= 0x11;
  }
  return colour;
}

std::vector<std::string> fields(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (const std::string_view piece : base::split(text, separator)) pieces.emplace_back(base::trim(piece));
  return pieces;
}

std::vector<std::string> listItems(std::string_view text) {
  // A bar anywhere takes precedence: items may then hold spaces, empty ones stay, and "1..7" is
  // not expanded.
  if (text.find('|') != std::string_view::npos) return fields(text, '|');
  std::vector<std::string> items;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    const auto range = rangeItems(word).value_or(std::vector{word});
    items.insert(items.end(), range.begin(), range.end());
  }
  return items;
}

}  // namespace assets
