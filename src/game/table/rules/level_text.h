#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/table/rules/level_table.h"

// The level editor's files: the serialised-table text of the record files, broken into lines for editing by hand.
namespace rozu {

[[nodiscard]] std::string levelToText(const LevelTable& level);

/// Reads the text as data. Nothing when it is damaged, places no balls, or names balls or pockets that do not exist.
[[nodiscard]] std::optional<LevelTable> levelFromText(std::string_view text);

}  // namespace rozu
