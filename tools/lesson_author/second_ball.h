#pragma once

#include <optional>

#include "base/random.h"
#include "lesson_author/plan.h"
#include "lesson_author/play.h"

namespace author {

/// Moves the second ball of a two-ball stroke onto the way that the cue ball really takes from the first, about the
/// plan's `wait` from its pocket, where the cue ball strikes it almost full towards the pocket. Nothing when that way
/// passes no such spot.
[[nodiscard]] std::optional<Play> waitOnTheWay(const StepPlan& plan, const Play& idea, base::Random& random);

}  // namespace author
