#pragma once

#include <string>
#include <string_view>

#include "lesson_author/play.h"

namespace author {

/// What a coach would say before this stroke, in three lines.
[[nodiscard]] std::string tipFor(const Play& played);

/// A lesson's name for the narrow plate of the lesson screen.
[[nodiscard]] std::string breakName(std::string name);

}  // namespace author
