#pragma once

#include <span>
#include <string>

#include "lesson_author/lesson.h"

// The JSON files of the course, laid out for reading: a row, a step or a stroke to a line.
namespace author {

[[nodiscard]] std::string levelFile(const rozu::LevelTable& level);
[[nodiscard]] std::string catalogueFile(std::span<const Lesson> lessons);
[[nodiscard]] std::string textsFile(std::span<const ChapterPlan> chapters, std::span<const Lesson> lessons);

}  // namespace author
