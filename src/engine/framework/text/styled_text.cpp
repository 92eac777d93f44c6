/*
 * Joins coloured runs of text and parses colour markup into them. In each pass markup() copies the
 * characters up to the next bar, then acts on the one behind it; a colour becomes an empty run
 * whose colour the following text takes on.
 */
#include "engine/framework/text/styled_text.h"

#include <algorithm>

#include "base/utf8.h"
#include "engine/framework/color_text.h"

namespace kivo {
namespace {

constexpr std::size_t kColorDigits = 8;
constexpr char32_t kLastLatin1 = 0xff;

}  // namespace

std::string StyledText::plain() const {
  std::string text;
  for (const Run& run : runs_) text += run.text;
  return text;
}

StyledText& StyledText::operator+=(const StyledText& more) {
  const std::vector<Run> added = more.runs_;  // `more` may be this very text.
  runs_.insert(runs_.end(), added.begin(), added.end());
  return *this;
}

StyledText markup(std::string_view source) {
  const std::u32string characters = base::utf8::decode(source);
  StyledText styled;
  for (std::u32string_view rest = characters;;) {
    const std::size_t bar = rest.find(U'|');
    styled += base::utf8::encode(rest.substr(0, bar));
    // A bar at the very end has nothing behind it and is dropped.
    if (bar == std::u32string_view::npos || bar + 1 == rest.size()) return styled;

    const char32_t command = rest[bar + 1];
    rest.remove_prefix(bar + 2);
    if (command == U'|') styled += "|";
    if (command != U'c') continue;

    const std::u32string_view code = rest.substr(0, kColorDigits);
    // The length is tested first, because std::ranges::max needs a range that is not empty.
    if (code.size() < kColorDigits || std::ranges::max(code) > kLastLatin1) return styled;
    if (const auto color = tryParseColor(base::utf8::encode(code))) styled += StyledText(*color);
    rest.remove_prefix(kColorDigits);
  }
}

}  // namespace kivo
