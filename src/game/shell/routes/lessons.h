#pragma once

#include <functional>

#include "game/shell/routes/route.h"

namespace rozu::routes {

/// The chapters and lessons of the course.
struct LessonList {
  static constexpr std::string_view kName = "ui.mode_school";
  /// The player comes back from a lesson.
  bool ingameschool_flag = false;
};

/// Overlay: three pages on how the course goes.
struct LessonIntro {
  static constexpr std::string_view kName = "ui.mode_school_dialog";
  Callback onClose;
};

struct Lesson {
  static constexpr std::string_view kName = "ui.mode_ingameschool";
  /// The chapter, and the lesson within it, both from 1.
  int packageid = 1;
  int levelid = 1;
};

/// Overlay: a lesson plays itself on a table of its own.
struct Demonstration {
  static constexpr std::string_view kName = "ui.mode_video";
  int pack = 1;
  int level = 1;
  /// It cannot be skipped.
  bool forcePlay = false;
  Callback onClose;
};

/// Overlay: how an attempt went.
struct LessonGrade {
  /// What was achieved, each beside what the lesson asks.
  struct Figures {
    int potted = 0;
    int balls = 0;
    int inside = 0;
    int circles = 0;
    int seconds = 0;
    int timeLimit = 0;
  };

  static constexpr std::string_view kName = "ui.mode_winlose";
  int pack = 1;
  int level = 1;
  bool isWin = false;
  /// A staged challenge: no grade, and the figures are the targets potted, the lives left of `circles` and the clock.
  bool challenge = false;
  Figures balldate;
  int star = 0;
  /// The stars of all other lessons, and the total from which a win offers NEXT.
  int totalStar = 0;
  int lockcfg = 0;
  /// RESTART. The overlay stays until its screen goes.
  Callback restart;
  /// After it has closed: by NEXT, or by QUIT.
  std::function<void(bool next)> onClose;
};

}  // namespace rozu::routes
