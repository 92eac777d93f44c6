#pragma once

#include <optional>

#include "game/screens/lessons/list/course_list.h"
#include "game/shell/routes/lessons.h"

namespace rozu {

/// The course: it fetches the mode's packs, and reopens the list where the player last was.
class LessonListScreen {
 public:
  LessonListScreen(Client& client, base::Agent agent, routes::LessonList route);

 private:
  void build();
  void onEntered();
  void reopenPosition();
  void go(const LessonRow& lesson);
  void leave();
  void slide(std::string_view action, std::function<void()> then) const;

  Client& client_;
  base::Agent agent_;
  routes::LessonList route_;
  kivo::Layout layout_;
  std::optional<CourseList> list_;
};

}  // namespace rozu
