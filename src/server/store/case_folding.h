#pragma once

#include <string>
#include <string_view>

namespace server {

/// `text` in one case, as Unicode folds each character for matching without regard to case ("Ǆ", "ǅ" and "ǆ" are
/// all "ǆ", "ΣΑΣ" is "σασ"). The result is well-formed UTF-8: a malformed byte becomes U+FFFD. SQL on a Database has it
/// as `fold(text)`.
[[nodiscard]] std::string foldCase(std::string_view text);

}  // namespace server
