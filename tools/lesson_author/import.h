#pragma once

#include <string_view>

#include "game/table/rules/level_table.h"

namespace author {

/// The course table of a file that the level editor saved. Throws std::runtime_error, with a line fit for the user,
/// unless its recorded shots win the lesson and each of them pots the ball that it strikes first.
[[nodiscard]] rozu::LevelTable importLevel(std::string_view text);

}  // namespace author
