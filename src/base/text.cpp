/*
 * Splits, trims and rewrites text byte by byte, without regard to locale. `split` and `trim`
 * return views into the caller's text, which must outlive them; the others build new strings.
 */
#include "base/text.h"

namespace base {
namespace {

std::string shiftLetters(std::string_view text, char first, char newFirst) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= first && letter <= first + ('z' - 'a')) letter = static_cast<char>(letter - first + newFirst);
  }
  return result;
}

}  // namespace

// "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, so the result is never
// empty.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'a'); }

std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

// Inserted text is not searched again: "aaa" with "aa" turned into "b" gives "ba". An empty `from`
// changes nothing; without that check it would match at 0 for ever.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace base
