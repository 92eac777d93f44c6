#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/routes/lessons.h"

namespace rozu {

struct Client;

/// Three pages, one for each star of a lesson.
class LessonIntroDialog {
 public:
  LessonIntroDialog(Client& client, base::Agent agent, routes::LessonIntro route);

 private:
  void turnTo(int page);
  void close();

  base::Agent agent_;
  routes::LessonIntro route_;
  kivo::Layout layout_;
  int page_ = 1;
};

}  // namespace rozu
