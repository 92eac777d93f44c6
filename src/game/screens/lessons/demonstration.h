#pragma once

#include <optional>

#include "game/screens/ingame/ingame.h"
#include "game/screens/lessons/step_marks.h"
#include "game/shell/routes/lessons.h"

namespace rozu {

/// Shows a lesson solved, on a table of its own that covers the player's.
class Demonstration {
 public:
  Demonstration(Client& client, base::Agent agent, routes::Demonstration route);

 private:
  void start();
  void close();

  Client& client_;
  base::Agent agent_;
  routes::Demonstration route_;
  Ingame frame_;
  std::optional<StepMarks> marks_;
  /// The step on show, from 1.
  int hitcount_ = 1;
  bool closing_ = false;
};

}  // namespace rozu
