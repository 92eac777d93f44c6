#pragma once

#include <cstddef>
#include <string_view>

namespace protocol {

/// The length of a chosen nickname, in bytes of UTF-8.
inline constexpr std::size_t kShortestNickname = 2;
inline constexpr std::size_t kLongestNickname = 14;

/// Stands for the word "Guest" in a stored nickname. No chosen one has it.
inline constexpr char kGuestMark = '*';

/// Whether a player may choose `name`: well-formed UTF-8 of the lengths above that shows at least one character, with
/// no control character, no invisible formatting (zero widths, the byte-order mark, the marks and overrides that turn
/// text about) and no `kGuestMark`. The zero width joiner and non-joiner are spelling, and pass where each stands
/// alone between two characters that show.
[[nodiscard]] bool isFitNickname(std::string_view name);

}  // namespace protocol
