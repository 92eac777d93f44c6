#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/table/rules/level_table.h"

// The level files in writable storage: the editor's saves "tmp_<n>.dat", and lessons kept as "school/<c>-<i>.dat".
namespace rozu {

struct LevelFile {
  /// "2-5", or "TMP-3" for a save.
  std::string title;
  /// Absent for a gap in a chapter's numbering.
  std::optional<LevelTable> level;
};

[[nodiscard]] std::string levelFileUri(std::string_view name);

/// The first of "tmp_1" to "tmp_100" that is free, and after those of "tmp_111" and up.
[[nodiscard]] std::string freeLevelName(const kivo::Files& files);

/// The lessons by chapter, then the saves. Files that hold no level are logged and left out.
[[nodiscard]] std::vector<LevelFile> buildlevellist(const kivo::Files& files);

}  // namespace rozu
