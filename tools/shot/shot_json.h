#pragma once

#include <string>
#include <string_view>

namespace shot {

/// Plays the shot of one request line and returns the answer line, without a newline.
/// Throws `std::invalid_argument`, saying what is wrong, for a malformed request.
std::string answer(std::string_view request);

}  // namespace shot
