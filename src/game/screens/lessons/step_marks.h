#pragma once

#include <string>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"

namespace kivo {
class Ui;
}

namespace rozu {

class Rozu;
struct JudgeStep;

/// What a lesson draws on its table, in the layout piece `lessonMarks`: the cue ball's target circle, which pockets are
/// open and which locked, and a flash wherever the cue ball meets a cushion.
class StepMarks {
 public:
  /// Follows the shots of `game` for as long as that lasts.
  StepMarks(kivo::Ui& ui, kivo::Layout layout, Rozu& game);
  StepMarks(const StepMarks&) = delete;
  StepMarks& operator=(const StepMarks&) = delete;

  /// Moves the circle and the locks. What `step` does not give, or all when it is null, stays as it is.
  void show(const JudgeStep* step);

  /// "img_lock2"
  [[nodiscard]] static std::string lockName(int pocket);

 private:
  void markCushion(int cushion) const;

  kivo::Ui& ui_;
  kivo::Layout layout_;
  Rozu& game_;
  kivo::Node circle_;
  base::ScopedConnection move_;
  base::ScopedConnection resize_;
};

}  // namespace rozu
