#pragma once

#include "base/random.h"
#include "lesson_author/draft.h"
#include "lesson_author/plan.h"

namespace author {

/// Adds the plan's obstacles where they teach: on the direct line and the shortcuts of a bank, where the cue ball would
/// go without its spin, and as gateposts beside the right way. False when one finds no room.
[[nodiscard]] bool placeObstacles(const LessonPlan& plan, Draft& draft, base::Random& random);

}  // namespace author
