#pragma once

#include <string>

#include "game/table/rules/level_table.h"
#include "lesson_author/plan.h"

namespace author {

/// A lesson's place in the course, its brief and its table.
struct Lesson {
  int id = 0;
  int packageid = 0;
  int levelid = 0;
  LessonPlan plan;
  rozu::LevelTable table;

  /// "2_5"
  [[nodiscard]] std::string key() const { return std::to_string(packageid) + '_' + std::to_string(levelid); }
};

}  // namespace author
