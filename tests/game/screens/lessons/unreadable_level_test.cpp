/*
 * Puts damaged level files in front of the shipped ones and checks that they are refused and that
 * the player gets a message. The UnreadableLevels rig writes the files to its own storage and then
 * has the engine look there first, so the loaders run unchanged. A last test uses the plain rig to
 * make sure that the same strict loading accepts each shipped lesson.
 */
#include <gtest/gtest.h>

#include "../endless/endless_rig.h"
#include "game/table/rules/course.h"
#include "game/table/rules/legacy_levels.h"
#include "game/table/rules/playable_level.h"

namespace rozu {
namespace {

/// A rig in which some tables have no sound copy: a damaged one stands in for each, and cannot be set aside.
struct UnreadableLevels : EndlessRig {
  UnreadableLevels() {
    base::Disk disk;
    const auto put = [&](const std::string& path, std::string_view bytes) {
      std::filesystem::create_directories((storage.path() / "broken" / path).parent_path());
      // The result of write converts to true on an error, so false means that the file was
      // written.
      EXPECT_FALSE(disk.write(storage.path() / "broken" / path, bytes, base::Access::Everyone));
    };
    // The three files fail in different ways: JSON that breaks off, a file with no content, and
    // JSON that parses but describes no usable table.
    put("data/school/1_1.json", "{\"ball_tot\": 2, \"ball_map\": ");
    put("data/challenge/endless.json", "");
    put("data/challenge/1_1.json", "{\"ball_tot\": 99}");
    // What the issue met: a lesson that reads, but has nothing to grade it by.
    LevelTable ungraded = loadLesson(client.engine.files(), 1, 2).value();
    ungraded.judge_map.clear();
    put("data/school/1_2.json", levelToJson(ungraded));
    // The filter comes last, because the lesson loaded above has to be the sound one before its
    // damaged copy takes its place.
    client.engine.resourceFilter().addFilter(kivo::overrideFilter({"data://broken"}));
  }

  bool shows(std::string_view text) const {
    return std::ranges::count(client.host.visibleTexts(), text, &kivo::VisibleText::text) > 0;
  }
};

TEST(UnreadableLevel, IsNeverPlayedAndThePlayerIsTold) {
  UnreadableLevels rig;
  const kivo::Files& files = rig.client.engine.files();
  EXPECT_EQ(loadLesson(files, 1, 1), std::nullopt);
  EXPECT_EQ(loadLesson(files, 1, 2), std::nullopt);
  // Lesson 1_3 has no damaged copy. It shows that the loader still works and refuses only the bad
  // files.
  EXPECT_NE(loadLesson(files, 1, 3), std::nullopt);
  EXPECT_EQ(loadLevel(files, kEndlessLevelUri), std::nullopt);
  EXPECT_EQ(loadLegacyLevel(files, 1, 1, rig.client.random), std::nullopt);
  // Where a level is indispensable, playableLevel turns the empty result into an exception.
  EXPECT_THROW((void)playableLevel(loadLesson(files, 1, 1), schoolLevelUri(1, 1)), std::runtime_error);

  // isPlayable does more than answer: a refusal also brings up the message, which needs a moment
  // to appear.
  EXPECT_FALSE(isPlayable(rig.client, loadLesson(files, 1, 2)));
  rig.run(0.6);
  EXPECT_TRUE(rig.shows("This table could not be loaded. Please try again later."));
  EXPECT_TRUE(isPlayable(rig.client, loadLesson(files, 1, 3)));
}

TEST(UnreadableLevel, EveryShippedLessonCanBeGraded) {
  EndlessRig rig;
  const Course course(rig.client.engine.files());
  for (const ChapterRow& chapter : course.chapters()) {
    for (const LessonRow& lesson : chapter.lessons) {
      // A lesson with an empty judge_map is refused by loadLesson, so this also proves that each
      // one can be graded.
      EXPECT_NE(loadLesson(rig.client.engine.files(), lesson.packageid, lesson.levelid), std::nullopt)
          << lesson.packageid << "_" << lesson.levelid;
    }
  }
}

}  // namespace
}  // namespace rozu
