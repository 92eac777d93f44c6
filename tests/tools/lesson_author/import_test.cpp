/*
 * Reads a finished lesson from the build directory and imports it again as level text, which must
 * give the same file as the lesson itself. Then it spoils the lesson in one way at a time and
 * expects the import to throw a message that names the fault.
 */
#include "lesson_author/import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/disk.h"
#include "game/table/rules/level_text.h"
#include "lesson_author/documents.h"
#include "support/paths.h"

namespace author {
namespace {

using rozu::LevelTable;

TEST(Import, TakesAnEditorsFileOnlyIfItsShotsWin) {
  const LevelTable lesson =
      rozu::parseLevel(base::readFile(support::buildDir() / "res/data/school/1_1.json").value()).value();
  EXPECT_EQ(levelFile(importLevel(levelToText(lesson))), levelFile(lesson));

  const std::vector<std::pair<std::string, void (*)(LevelTable&)>> faults{
      {"holds no level", [](LevelTable& level) { level.ball_map.clear(); }},
      {"without a finished recording", [](LevelTable& level) { level.judge_map.clear(); }},
      {"shot 1 does not pot", [](LevelTable& level) { level.action[0].ry = 0; }},
      {"shot 1 loses", [](LevelTable& level) { level.judge_map[0].lockhole = {2}; }},
      {"all of the balls 1 to 2", [](LevelTable& level) { level.ball_tot_red = 2; }},
  };
  for (const auto& fault : faults) {
    // Each fault is applied to a fresh copy, so faults never add up and the message can only come
    // from this one change.
    LevelTable level = lesson;
    fault.second(level);
    EXPECT_THAT([&] { return importLevel(levelToText(level)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.first)));
  }
}

}  // namespace
}  // namespace author
