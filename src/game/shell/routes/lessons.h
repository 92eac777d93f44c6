#pragma once

#include "game/shell/routes/route.h"

namespace rozu::routes {

/// The chapters and lessons of the course.
struct LessonList {
  static constexpr std::string_view kName = "ui.mode_school";
};

struct Lesson {
  static constexpr std::string_view kName = "ui.mode_ingameschool";
  /// The chapter, and the lesson within it, both from 1.
  int packageid = 1;
  int levelid = 1;
};

}  // namespace rozu::routes
