#pragma once

#include <optional>

#include "base/random.h"
#include "lesson_author/draft.h"
#include "lesson_author/plan.h"

namespace author {

/// Places the balls of a step and picks a stroke for them, by chance and geometry alone: whether it works is for the
/// physics to say. The cue ball stands where `draft` left it, or anywhere for a first stroke. Nothing when the throw of
/// the dice does not fit on the table.
[[nodiscard]] std::optional<Play> propose(const StepPlan& plan, const Draft& draft, base::Random& random);

}  // namespace author
