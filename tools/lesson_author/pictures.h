#pragma once

#include <span>
#include <string>

#include "lesson_author/lesson.h"

namespace author {

/// The art source of the lesson list's icons: each table in small, with its first stroke.
[[nodiscard]] std::string iconSheet(std::span<const Lesson> lessons);

/// A plain SVG of every table with all its strokes and margins, for looking the course over.
[[nodiscard]] std::string contactSheet(std::span<const Lesson> lessons);

}  // namespace author
