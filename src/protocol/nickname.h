#pragma once

#include <cstddef>

namespace protocol {

/// The length of a chosen nickname, in bytes of UTF-8.
inline constexpr std::size_t kShortestNickname = 2;
inline constexpr std::size_t kLongestNickname = 14;

/// Stands for the word "Guest" in a stored nickname. No chosen one has it.
inline constexpr char kGuestMark = '*';

}  // namespace protocol
