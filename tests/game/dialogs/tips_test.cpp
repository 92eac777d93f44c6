/*
 * Shows tips over the headless engine and checks which are visible at a given moment and in what
 * order they start and end. Tips on one track wait for each other, while those on different tracks
 * run side by side. The order is read from `events`, where a tip leaves one mark as it starts and
 * one as it ends. The last test needs no engine: it compares a built table of texts with the ids
 * in the code.
 */
#include "base/disk.h"
#include "game/dialogs/dialog_rig.h"
#include "protocol/json.h"
#include "support/paths.h"

namespace rozu {
namespace {

class TipsTest : public DialogTest {
 protected:
  // Writes "a<" when the tip called "a" starts and "a>" when it ends.
  void show(TipId id, const std::string& name) {
    tips.show(id, {.pre = note(name + "<"), .callback = note(name + ">")});
  }
  // The screen has one stage of its own, so a second one is the banner. This holds only while no
  // dialog is open.
  [[nodiscard]] bool bannerIsUp() { return host.display().stages().size() > 1; }
};

TEST_F(TipsTest, EveryRowOfTheNineTracksShowsAndEnds) {
  for (const TipDefinition& row : tips.catalogue()) {
    if (row.mode > 9) continue;
    SCOPED_TRACE(row.id);
    tips.show(TipId{row.id}, {.callback = note("ended"), .achievement_id = 12});
    content.answerAll();
    run(0.6);
    // A row shows one of three things: its own text, a node of the layout, or the name of the
    // achievement it was given, here 12.
    if (row.font_word) {
      EXPECT_TRUE(shows(*row.font_word));
    } else if (row.ccb_node) {
      EXPECT_TRUE(kivo::liveSymbols(ui, *row.ccb_node).at(0)->node().showing());
    } else {
      EXPECT_TRUE(shows(configs.achievement().find(12)->txt_levelname));
    }
    run(3);
    EXPECT_EQ(std::exchange(events, {}), Events{"ended"});
    EXPECT_FALSE(bannerIsUp());
  }

  // No row uses these two tracks.
  const kivo::Layout banner = ui.load("dlg_tip_2", host.root());
  // Both are started together on a bare banner; mode8 must finish before mode2.
  for (const char* action : {"mode2", "mode8"}) banner.play("data/action/tip", action, note(action));
  run(5);
  EXPECT_EQ(events, (Events{"mode8", "mode2"}));
}

TEST_F(TipsTest, QueueByTrackAndACollapsedRepeatStillCallsBack) {
  show(TipId::Connecting, "a");
  show(TipId::Connecting, "b");
  show(TipId::Connecting, "c");
  show(TipId::SELF_TURN, "d");
  show(TipId::ComingSoon, "x");
  run(0.5);
  EXPECT_TRUE(shows("Connecting") && shows("Coming Soon"));
  EXPECT_FALSE(shows("Your turn"));
  run(6);
  // "x" is on another track and starts beside "a". "b" and "c" repeat the same tip and share one
  // showing, so they start together and end together, each with its own callbacks. "d" waits for
  // the track until they are done.
  EXPECT_EQ(events, (Events{"a<", "x<", "a>", "b<", "c<", "x>", "b>", "c>", "d<", "d>"}));
}

TEST_F(TipsTest, AnIdWithoutARowShowsNothingAndStillCallsBack) {
  show(TipId{101000}, "a");
  show(TipId{200108}, "b");
  EXPECT_FALSE(bannerIsUp());
  tick();
  // Both starts come at once and both ends only with the tick; an immediate end would give "a<",
  // "a>", "b<", "b>".
  EXPECT_EQ(events, (Events{"a<", "b<", "a>", "b>"}));
}

TEST_F(TipsTest, TheBannerReturnsWithTheNextTipAfterAChangeOfScreen) {
  tips.show(TipId::SELF_TURN);
  changeScreen();
  tips.show(TipId::ComingSoon);
  run(0.5);
  EXPECT_TRUE(shows("Coming Soon"));
}

TEST_F(TipsTest, ATipThatStartsBesideAnotherStaysUnderADialogOpenedMeanwhile) {
  tips.show(TipId::SELF_TURN);
  run(0.2);
  open({.id = DialogId::LoginFailed});
  // The dialog's stage is in front now and must still be so after the second tip has come up.
  const kivo::Stage dialog = host.display().stages().back();
  tips.show(TipId::ComingSoon);
  run(0.5);
  EXPECT_TRUE(shows("Coming Soon"));
  EXPECT_EQ(host.display().stages().back(), dialog);
}

TEST_F(TipsTest, EachAchievementHasItsTurnAndALateIconStaysOffTheNextOne) {
  for (const int id : {1, 2, 3}) tips.show(TipId::AchievementUnlocked, {.achievement_id = id});
  run(8);
  EXPECT_TRUE(shows(configs.achievement().find(3)->txt_levelname));
  // The icons are answered only now, when the third tip is showing. Those of the first two come
  // too late and must not be added: one holder with one picture, that of achievement 3.
  content.answerAll();

  const auto holders = kivo::liveSymbols(ui, "img_icon_achievement").at(0)->node().children();
  ASSERT_EQ(holders.size(), 1U);
  ASSERT_EQ(holders[0].children().size(), 1U);
  EXPECT_EQ(holders[0].children()[0].presentation<kivo::Image>()->texture(),
            host.resources().texture("res://ani/ui_achievement/ui_achievement_levelicon03.png"));
}

TEST(OlderTipTable, NamesTheMatchTipsByTheCataloguesIdsAndHasATextForEach) {
  const auto text = base::readFile(support::buildDir() / "res/data/tips/systemtips.json");
  ASSERT_TRUE(text);
  const auto table = protocol::JsonDocument::parse(*text);
  ASSERT_TRUE(table);
  const protocol::JsonView root = table->root();
  const std::pair<std::string_view, TipId> names[] = {
      {"SELF_START", TipId::SELF_START}, {"OTHER_START", TipId::OTHER_START}, {"SELF_TURN", TipId::SELF_TURN},
      {"OTHER_TURN", TipId::OTHER_TURN}, {"SELF_FREE", TipId::SELF_FREE},     {"OTHER_FREE", TipId::OTHER_FREE},
      {"SELF_WIN", TipId::SELF_WIN},     {"OTHER_WIN", TipId::OTHER_WIN}};
  for (const auto& [name, id] : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(root[name].integer(), static_cast<int>(id));
    EXPECT_TRUE(root["texts"][std::to_string(static_cast<int>(id))].text());
  }
  // Five more than the names checked above.
  EXPECT_EQ(root["texts"].entries().size(), 13U);
  EXPECT_EQ(root["time"]["wait"].number(), 1);
}

}  // namespace
}  // namespace rozu
