/*
 * Drives the level editor as a user would, with key presses and frames on a whole client, and
 * checks the table, the recorded level and the files that result. The fixture opens the editor
 * through the navigator, and its helpers then reach the running game through the client's live
 * table. Levels are written and read back as text in a temporary store, so a test can prepare
 * files before opening the editor or inspect them after a save.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "base/disk.h"
#include "engine/framework/engine.h"
#include "engine/host/files.h"
#include "game/screens/dev/editor/level_files.h"
#include "game/screens/dev/editor/pool_moveball.h"
#include "game/screens/dev/routes.h"
#include "game/table/controls/game_control.h"
#include "game/table/rules/level_text.h"
#include "support/paths.h"

namespace rozu {
namespace {

using Titles = std::vector<std::string>;

class Editor : public testing::Test {
 protected:
  void open(std::optional<LevelTable> level = std::nullopt) {
    client.navigator.load(routes::LevelEditor{std::move(level)});
  }
  // The cast is to a reference, so it throws if the live table runs another kind of game. Call it
  // only after open().
  [[nodiscard]] PoolMoveball& game() const { return dynamic_cast<PoolMoveball&>(*client.liveTable->game()); }
  void press(std::string_view key) { client.host.input().pressKey(key); }
  void tick(int frames) {
    while (frames-- > 0) client.host.tick();
  }
  [[nodiscard]] bool shows(std::string_view text) const {
    return std::ranges::any_of(client.host.visibleTexts(), [&](const auto& shown) { return shown.text == text; });
  }
  void write(std::string_view name, std::string_view text) { ASSERT_FALSE(files.write(levelFileUri(name), text)); }
  [[nodiscard]] LevelTable saved(std::string_view name) const {
    return levelFromText(files.read(levelFileUri(name)).value()).value();
  }

  base::TempDir storage;
  base::SteppedClock clock;
  App app{{.package = support::buildDir() / "res", .storage = storage.path()}, clock};
  Client& client = app.client();
  kivo::Files& files = client.engine.files();
  // Each test gets a fresh fixture and so its own copy, which it may change freely.
  LevelTable tutorial = loadLevel(files, schoolLevelUri(0, 1)).value();
};

TEST_F(Editor, ALevelFileIsLaidOutForReadingAndKeepsEverything) {
  LevelTable level;
  // The first number is -250 + 5/2048, which binary holds exactly, so the full digits must appear
  // in the text.
  level.ball_map = {-249.99755859375, 270};
  level.action = {DemoStep::hit({1, 2, -3, 0, 5}, {0.5, 7})};
  EXPECT_EQ(levelToText(level),
            "return {\nball_tot = 16,\nball_map = {\n-249.99755859375,270\n},\nball_tot_red = 0,\nball_res = {},\n"
            "time = 0,\npole = 1,\nqueue = false,\ncurrent = 0,\njudge_map = {},\naction = {\n{\ntype = \"HIT\",\n"
            "vigor = 1,\nrx = 2,\nry = -3,\ntx = 0,\nty = 5,\nx0 = 0.5,\ny0 = 7\n}\n}\n}");

  // These fill parts of a level that the first check left empty. Comparing both sides as JSON
  // covers the whole level at once.
  tutorial.ball_res[9] = ballMapUri(2);
  tutorial.judge_map.push_back({{{0, {1.5, -2, 100}}}, {{3, 5}}, {0, 4}, SpinLock{true}, ContactRule{{}, {{1, 2}}}});
  EXPECT_EQ(levelToJson(levelFromText(levelToText(tutorial)).value()), levelToJson(tutorial));
}

TEST_F(Editor, TheListShowsGapsAndSkipsWhatHoldsNoLevel) {
  for (const char* name : {"tmp_4", "tmp_1", "school/2-1", "school/2-2", "school/2-5", "school/3-2"}) {
    write(name, levelToText(tutorial));
  }
  // None of these three may be listed: one has a call before its table, one names ball 99, and one
  // has no ball map.
  write("tmp_2", "os.exit() return {ball_map={0,0}}");
  write("tmp_3", "return {ball_map={0,0},judge_map={{inball={99}}}}");
  write("tmp_5", "return {}");

  Titles titles;
  for (const LevelFile& file : buildlevellist(files)) titles.push_back(file.title + (file.level ? "" : "?"));
  // The missing 2-3 and 2-4 get rows without a level because 2-5 follows them. The missing 3-1 and
  // the rejected tmp files get no row.
  EXPECT_EQ(titles, (Titles{"2-1", "2-2", "2-3?", "2-4?", "2-5", "3-2", "TMP-1", "TMP-4"}));
}

TEST_F(Editor, UndoAndAChangeOfModeCancelAShotWhetherItIsPendingOrRolling) {
  for (const char* key : {"Z", " "}) {
    // With 0 frames the key arrives before the shot has had a frame to start; with 20 it arrives
    // while the balls roll.
    for (const int frames : {0, 20}) {
      SCOPED_TRACE(testing::Message() << '"' << key << "\" after " << frames);
      open(tutorial);
      press(" ");
      game().hit(1);
      tick(frames);
      press(key);
      // The extra frames would reveal a cancelled shot that still starts or records itself later.
      tick(30);
      EXPECT_FALSE(game().isRolling());
      EXPECT_EQ(game().table().layout(), tutorial.layout());
      EXPECT_TRUE(game().gameData().gamecfg().action.empty());
      EXPECT_TRUE(game().gameData().gamecfg().judge_map.empty());
    }
  }
}

TEST_F(Editor, ABallStaysOnTheClothAndOffTheOthers) {
  open();
  game().moveBall(3, {20, 600});
  game().moveBall(7, {300, 300});
  // This spot is less than 6 units from where ball 3 came to rest, so the move is refused and ball
  // 7 stays at {300, 300}.
  game().moveBall(7, {65, 575});
  EXPECT_LT((kivo::Vec2(game().ball(3).position()) - kivo::Vec2{61, 579}).length(), 0.01);
  EXPECT_EQ(game().table().getPosition(7), kivo2physics({300, 300}));
  EXPECT_EQ(game().ball(7).position(), physics2kivo(game().table().getPosition(7)));

  press(" ");
  // 65534 has bits 1 to 15 set, and 136 is 8 + 128, the bits of balls 3 and 7. The balls that were
  // moved are the ones whose bits are cleared.
  EXPECT_EQ(game().gameData().gamecfg().ball_map_flag, 65534U - 136U);
}

TEST_F(Editor, TheComputersShotIsRecordedOnceAndItsTargetCountOutlastsAnUndo) {
  tutorial.ball_tot_red = 9;
  open(tutorial);
  press("S");
  EXPECT_EQ(saved("tmp_1").ball_tot_red, 9) << "only opened";

  press(" ");
  press("A");
  // The second press comes while the first shot is still under way and must not add another
  // action.
  press("A");
  tick(900);
  press("S");
  const LevelTable level = saved("tmp_1");
  ASSERT_EQ(level.action.size(), 1U);
  EXPECT_EQ(level.judge_map.at(0).inball, std::vector{1});
  EXPECT_EQ(level.judge_map.at(0).lockhole.size(), 5U);

  press("Z");
  EXPECT_EQ(game().gameData().gamecfg().ball_tot_red, 1);
}

TEST_F(Editor, ASaveLeavesOtherFilesAloneAndReportsAFailure) {
  // Number 1 is left free while the editor opens and is taken only afterwards, as is 111, so the
  // name must be settled against the files present at the save.
  for (int number = 2; number <= 100; ++number) write("tmp_" + std::to_string(number), "theirs");
  open(tutorial);
  write("tmp_1", "theirs");
  write("tmp_111", "theirs");
  press("S");
  EXPECT_EQ(files.read(levelFileUri("tmp_1")), "theirs");
  EXPECT_EQ(files.read(levelFileUri("tmp_111")), "theirs");
  // The new number is one past the highest, not the first gap at 101. Numbers must compare as
  // numbers, since as text tmp_99 would sort last.
  EXPECT_EQ(saved("tmp_112").layout(), tutorial.layout());

  ASSERT_FALSE(files.remove(levelFileUri("tmp_112")));
  // Writing a file below that path turns tmp_112.dat into a directory, so the next save to the
  // same name has to fail.
  ASSERT_FALSE(files.write("data://tmp_112.dat/in_the_way", ""));
  press("S");
  tick(60);
  EXPECT_TRUE(shows("保存失败：tmp_112"));
}

}  // namespace
}  // namespace rozu
