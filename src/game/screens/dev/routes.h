#pragma once

#include <optional>
#include <string_view>

#include "game/table/rules/level_table.h"

// The screens that only the developer tools lead to.
namespace rozu::routes {

struct LevelEditor {
  static constexpr std::string_view kName = "ui.mode_moveball";
  /// Without one, every ball starts parked.
  std::optional<LevelTable> level;
};

struct LevelPreview {
  static constexpr std::string_view kName = "assistant.levelpreview";
};

struct LessonGrid {
  static constexpr std::string_view kName = "ui.mode_schoolin";
  int chapter = 1;
};

struct TestBall {
  static constexpr std::string_view kName = "dev.testBall";
};

struct PocketingLoop {
  static constexpr std::string_view kName = "testInhole";
};

struct ChalkEffect {
  static constexpr std::string_view kName = "ui.mode_effect";
};

}  // namespace rozu::routes
