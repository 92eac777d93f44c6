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
    Range{0x08e2, 0x08e2},   Range{0x180e, 0x180e},   Range{0x200b, 0x200b},   Range{0x200e, 0x200f},
    Range{0x2028, 0x202e},   Range{0x2060, 0x206f},   Range{0xfeff, 0xfeff},   Range{0xfff9, 0xfffb},
    Range{0x110bd, 0x110bd}, Range{0x110cd, 0x110cd}, Range{0x13430, 0x1343f}, Range{0x1bca0, 0x1bca3},
    Range{0x1d173, 0x1d17a}, Range{0xe0001, 0xe0001}, Range{0xe0020, 0xe007f},
};

/// Blanks and the fillers that stand for an empty syllable: none shows anything, nor carries what follows.
constexpr std::array kBlank{
    Range{0x0020, 0x0020}, Range{0x00a0, 0x00a0}, Range{0x115f, 0x1160}, Range{0x1680, 0x1680},
    Range{0x2000, 0x200a}, Range{0x202f, 0x202f}, Range{0x205f, 0x205f}, Range{0x2800, 0x2800},
    Range{0x3000, 0x3000}, Range{0x3164, 0x3164}, Range{0xffa0, 0xffa0},
};

/// Selectors of a glyph's form, and the marks that only combine with the letter before them: they show nothing by
/// themselves, but belong to that letter.
constexpr std::array kCombining{
    Range{0x0300, 0x036f}, Range{0x0483, 0x0489}, Range{0x17b4, 0x17b5},   Range{0x180b, 0x180d},
    Range{0x180f, 0x180f}, Range{0x1ab0, 0x1aff}, Range{0x1dc0, 0x1dff},   Range{0x20d0, 0x20ff},
    Range{0xfe00, 0xfe0f}, Range{0xfe20, 0xfe2f}, Range{0xe0100, 0xe01ef},
};

/// ZERO WIDTH NON-JOINER and ZERO WIDTH JOINER: spelling in Persian, in the scripts of India, and between the emoji of
/// one sequence, wherever they stand between two characters that show.
constexpr char32_t kNonJoiner = 0x200c;
constexpr char32_t kJoiner = 0x200d;

bool isJoiner(char32_t letter) { return letter == kNonJoiner || letter == kJoiner; }

bool isSeen(char32_t letter) { return !isJoiner(letter) && !isIn(kBlank, letter) && !isIn(kCombining, letter); }

/// The joiner at `at` follows a character that shows, with the marks that belong to it, and comes right before another.
bool joinsTwoSeen(std::u32string_view letters, std::size_t at) {
  if (at + 1 >= letters.size() || !isSeen(letters[at + 1])) return false;
  std::size_t before = at;
  while (before > 0 && isIn(kCombining, letters[before - 1])) --before;
  return before > 0 && isSeen(letters[before - 1]);
}

}  // namespace

bool isFitNickname(std::string_view name) {
  if (name.size() < kShortestNickname || name.size() > kLongestNickname || !base::utf8::isValid(name)) return false;
  const std::u32string letters = base::utf8::decode(name);
  for (std::size_t at = 0; at < letters.size(); ++at) {
    const char32_t letter = letters[at];
    if (letter == kGuestMark || isIn(kBarred, letter)) return false;
    if (isJoiner(letter) && !joinsTwoSeen(letters, at)) return false;
  }
  return std::ranges::any_of(letters, isSeen);
}

}  // namespace protocol
