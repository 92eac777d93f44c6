#pragma once

#include <string>
#include <string_view>

namespace base::utf8 {

/// What a byte that is not part of a well-formed character decodes to.
inline constexpr char32_t kReplacement = 0xfffd;

/// Takes the first character off a text that is not empty. A malformed one costs one byte.
char32_t take(std::string_view& text);

[[nodiscard]] std::u32string decode(std::string_view text);
[[nodiscard]] std::string encode(char32_t codePoint);
[[nodiscard]] std::string encode(std::u32string_view codePoints);

[[nodiscard]] bool isValid(std::string_view text);

/// The longest start of `text` that fits in `bytes` without cutting a character.
[[nodiscard]] std::string_view truncate(std::string_view text, std::size_t bytes);

}  // namespace base::utf8
