#pragma once

#include "game/screens/ingame/ingame.h"
#include "game/screens/lessons/pocket_effects.h"
#include "game/screens/lessons/step_marks.h"
#include "game/shell/routes/lessons.h"
#include "game/table/pool_challenge.h"
#include "game/table/rules/course.h"

namespace rozu {

/// One attempt at a lesson. Its clock runs from the first frame to the verdict, under every overlay.
class LessonScreen {
 public:
  /// Throws `std::out_of_range` for a lesson that the course does not have.
  LessonScreen(Client& client, base::Agent agent, routes::Lesson route);

 private:
  void dress();
  void bindButtons();
  void onTurn();
  void setHitting(bool hitting);
  void explain();
  void demonstrate();
  void finish(bool won);
  [[nodiscard]] routes::LessonGrade grade(bool won) const;
  void goTo(const LessonRow* lesson);
  void report(std::string_view action) const;
  [[nodiscard]] routes::Callback unlocker();

  Client& client_;
  base::Agent agent_;
  const Course course_;
  const LessonRow& lesson_;
  Ingame frame_;
  PoolChallenge& game_;
  StepMarks marks_;
  PocketEffects pocketEffects_;
  bool isHitting_ = false;
};

}  // namespace rozu
