/*
 * Converts between UTF-8 and code points. `take` is the one decoder and the single-character
 * `encode` its inverse; the whole-text functions loop over them, and `isValid` compares a round
 * trip with the original.
 */
#include "base/utf8.h"

#include <array>
#include <bit>

namespace base::utf8 {
namespace {

/// The least code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kLeastForLength = {0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) { return (byte & 0xc0) == 0x80; }

bool isCharacter(char32_t code) { return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff); }

}  // namespace

char32_t take(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading one bits give the length: 0xe2 has three, so two bytes follow. A stray
  // continuation byte has one, which gives 0 and is refused.
  const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
  if (following < 1 || following > 3 || following > text.size()) return kReplacement;
  char32_t code = lead & (0x3f >> following);
  for (const char byte : text.substr(0, following)) {
    if (!isContinuation(byte)) return kReplacement;
    code = code << 6 | (byte & 0x3f);
  }
  // Refuses overlong forms, such as 0xc0 0x80 for 0, as well as surrogates and values past the
  // last code point. `text` has lost only its lead byte by then.
  if (code < kLeastForLength[following] || !isCharacter(code)) return kReplacement;
  text.remove_prefix(following);
  return code;
}

std::u32string decode(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += take(text);
  return codePoints;
}

std::string encode(char32_t codePoint) {
  if (!isCharacter(codePoint)) codePoint = kReplacement;
  if (codePoint < 0x80) return {static_cast<char>(codePoint)};

  const int following = codePoint < kLeastForLength[2] ? 1 : codePoint < kLeastForLength[3] ? 2 : 3;
  // The shift leaves the length marker in the low byte: for U+20AC, 0xff80 >> 2 ends in 0xe0, and
  // the top bits add 2, giving 0xe2.
  std::string bytes{static_cast<char>(0xff80 >> following | codePoint >> 6 * following)};
  for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3f));
  return bytes;
}

std::string encode(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) text += encode(codePoint);
  return text;
}

// A malformed byte comes back as the three bytes of `kReplacement`, so the texts differ; a genuine
// U+FFFD survives.
bool isValid(std::string_view text) { return encode(decode(text)) == text; }

std::string_view truncate(std::string_view text, std::size_t bytes) {
  if (bytes >= text.size()) return text;
  while (bytes > 0 && isContinuation(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

}  // namespace base::utf8
