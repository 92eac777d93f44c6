#include "protocol/nickname.h"

#include <algorithm>
#include <array>

#include "base/utf8.h"

namespace protocol {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

template <std::size_t N>
bool isIn(const std::array<Range, N>& ranges, char32_t letter) {
  return std::ranges::any_of(ranges, [letter](Range range) { return letter >= range.first && letter <= range.last; });
}

/// Controls, the line and paragraph separators, and every character of Unicode's category Cf: what changes how the
/// text around it is laid out, with no mark of its own.
constexpr std::array kBarred{
    Range{0x0000, 0x001f},   Range{0x007f, 0x009f},   Range{0x00ad, 0x00ad},   Range{0x0600, 0x0605},
    Range{0x061c, 0x061c},   Range{0x06dd, 0x06dd},   Range{0x070f, 0x070f},   Range{0x0890, 0x0891},
    Range{0x08e2, 0x08e2},   Range{0x180e, 0x180e},   Range{0x200b, 0x200f},   Range{0x2028, 0x202e},
    Range{0x2060, 0x206f},   Range{0xfeff, 0xfeff},   Range{0xfff9, 0xfffb},   Range{0x110bd, 0x110bd},
    Range{0x110cd, 0x110cd}, Range{0x13430, 0x1343f}, Range{0x1bca0, 0x1bca3}, Range{0x1d173, 0x1d17a},
    Range{0xe0001, 0xe0001}, Range{0xe0020, 0xe007f},
};

/// Blanks, the fillers that stand for an empty syllable, selectors of a glyph's form, and the marks that only combine
/// with the letter before them: none shows anything by itself.
constexpr std::array kUnseen{
    Range{0x0020, 0x0020},   Range{0x00a0, 0x00a0}, Range{0x0300, 0x036f}, Range{0x0483, 0x0489}, Range{0x115f, 0x1160},
    Range{0x1680, 0x1680},   Range{0x17b4, 0x17b5}, Range{0x180b, 0x180f}, Range{0x1ab0, 0x1aff}, Range{0x1dc0, 0x1dff},
    Range{0x2000, 0x200a},   Range{0x202f, 0x202f}, Range{0x205f, 0x205f}, Range{0x20d0, 0x20ff}, Range{0x2800, 0x2800},
    Range{0x3000, 0x3000},   Range{0x3164, 0x3164}, Range{0xfe00, 0xfe0f}, Range{0xfe20, 0xfe2f}, Range{0xffa0, 0xffa0},
    Range{0xe0100, 0xe01ef},
};

}  // namespace

bool isFitNickname(std::string_view name) {
  if (name.size() < kShortestNickname || name.size() > kLongestNickname || !base::utf8::isValid(name)) return false;
  const std::u32string letters = base::utf8::decode(name);
  const auto isBarred = [](char32_t letter) { return letter == kGuestMark || isIn(kBarred, letter); };
  const auto isSeen = [](char32_t letter) { return !isIn(kUnseen, letter); };
  return std::ranges::none_of(letters, isBarred) && std::ranges::any_of(letters, isSeen);
}

}  // namespace protocol
