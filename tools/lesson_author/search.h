#pragma once

#include <cstdint>
#include <optional>

#include "game/table/rules/level_table.h"
#include "lesson_author/plan.h"

namespace author {

/// The most forgiving of a number of tables that meet `plan`, whose steps must all give their `power`. The same seed
/// gives the same table. Takes seconds; nothing when the plan asks for what the balls will not do.
[[nodiscard]] std::optional<rozu::LevelTable> searchLesson(const LessonPlan& plan, std::uint64_t seed);

}  // namespace author
