#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/routes/lessons.h"

namespace rozu {

struct Client;

/// The result of a lesson: its three targets, the stars and a grade, and the ways on.
class GradeOverlay {
 public:
  GradeOverlay(Client& client, base::Agent agent, routes::LessonGrade route);

 private:
  void writeTargets() const;
  void showRating() const;
  void present();
  void bindButtons();
  void share();
  void leave(bool next);

  Client& client_;
  base::Agent agent_;
  routes::LessonGrade route_;
  kivo::Layout layout_;
};

}  // namespace rozu
