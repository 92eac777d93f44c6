#pragma once

#include <string_view>

#include "engine/ui/layout/layout.h"
#include "game/table/rules/course.h"

// What the rows of the lesson list say about the player's progress.
namespace rozu {

struct Client;

inline constexpr std::string_view kIconPack = "trainingdown";

[[nodiscard]] bool isOpenToPlayer(const Client& client, const ChapterRow& chapter);

/// Fills in a "class_schooltitle".
void dressChapter(Client& client, const kivo::Layout& row, const ChapterRow& chapter);

/// Fills in a "class_schoollevel_1", all but its icon.
void dressLesson(Client& client, const kivo::Layout& row, const LessonRow& lesson, bool unlocked);

/// The picture of the lesson's table, or a spinner while `kIconPack` is missing.
void showLessonIcon(Client& client, const kivo::Layout& row, const LessonRow& lesson);

/// A figure in the stars' own digits.
void writeStars(const Client& client, const kivo::Node& node, std::string_view figure);

}  // namespace rozu
