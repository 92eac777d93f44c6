/*
 * Covers two parts of the older challenge mode: the list that finds a level and the one after it,
 * and the dialog scenes that are opened by the number of their row. The list is tested on a few
 * handmade rows and then on the shipped files. The dialogs run in a client, where SceneTest opens
 * a route, presses buttons by name and counts the answers. Throughout, a dialog has to give its
 * caller exactly one answer, ok or cancel.
 */
#include "game/shell/routes/legacy.h"

#include <gtest/gtest.h>

#include "../endless/endless_rig.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets.h"
#include "game/screens/legacy/level_list.h"
#include "game/shell/record.h"

namespace rozu {
namespace {

TEST(ChallengeLevels, NextLeadsAcrossAChapterAndStopsAfterTheLast) {
  const auto chapter = [](const char* pack) {
    return ChallengeRow{.item_type = ChallengeRow::kChapter, .packageid = pack};
  };
  const auto level = [](int levelid, int id) {
    return ChallengeRow{.item_type = ChallengeRow::kLevel, .levelid = levelid, .id = id};
  };
  // The five rows have indexes 0 to 4, with chapters at 0 and 2. A level row does not name its
  // pack; that comes from the chapter row above it.
  const ChallengeLevels levels({chapter("0"), level(0, 1), chapter("1"), level(1, 2), level(2, 3)});
  // after takes a list index and not a level's id. From index 1 it skips the chapter at 2 and
  // gives pack 1, level 1, id 2 at index 3.
  EXPECT_EQ(levels.after(1), (ChallengePlace{1, 1, 2, 3})) << "over the chapter row";
  EXPECT_EQ(levels.after(3), (ChallengePlace{1, 2, 3, 4}));
  EXPECT_FALSE(levels.after(4));
  EXPECT_EQ(levels.find(1, 2), (ChallengePlace{1, 2, 3, 4}));
  // Level 2 exists, but only in pack 1, so the pack has to match as well.
  EXPECT_FALSE(levels.find(0, 2));
}

TEST(ChallengeLevels, TheShippedListHoldsEveryLevelOnceInTheServersOrder) {
  EndlessRig rig;
  const ChallengeLevels levels(rig.client.engine.files());
  int expectedId = 1;
  for (int pack = 0; pack <= 4; ++pack) {
    // Pack 0 holds the single level 0, and packs 1 to 4 hold levels 1 to 10. The ids must run
    // through them without a gap, from 1 to 41.
    for (int level = pack == 0 ? 0 : 1; level <= (pack == 0 ? 0 : 10); ++level) {
      const auto place = levels.find(pack, level);
      ASSERT_TRUE(place) << pack << "_" << level;
      EXPECT_EQ(place->id, expectedId++) << pack << "_" << level;
      EXPECT_FALSE(levels.row(place->listindex)->txt_ingametips.empty());
    }
  }
  // 41 levels and 5 chapter rows make 46, so the list holds nothing beyond what the loop has
  // found.
  EXPECT_EQ(levels.rows().size(), 46U);
}

/// Opens a dialog scene over nothing, and counts its answers.
struct SceneTest : testing::Test {
  template <class Route = routes::DialogScene>
  void open(int id) {
    // The route type is a parameter, so the network form is opened with the same three counters as
    // the plain dialog.
    Route route;
    route.id = id;
    route.ok = [this] { ++oks; };
    route.cancel = [this] { ++cancels; };
    route.load = [this] { ++loads; };
    rig.client.navigator.open(rig.agent, std::move(route));
    rig.run(1);
  }

  // Adding .ccb before comparing the ending keeps mode_dialog from matching mode_dialog_network.
  // When nothing matches, the empty layout makes the caller's first check fail.
  kivo::Layout scene(std::string_view file) const {
    for (const kivo::Layout& each : rig.client.ui.layouts()) {
      if (each.uri().ends_with(std::string(file) + ".ccb")) return each;
    }
    return {};
  }

  EndlessRig rig;
  int oks = 0;
  int cancels = 0;
  int loads = 0;
};

TEST_F(SceneTest, ARowThatIsMissingOrHasNoLayerAnswersAsClosed) {
  // With nothing to show, the dialog must still answer with one cancel and no load; otherwise its
  // caller would wait for an answer that never comes.
  for (const int id : {999, 4305}) {
    oks = cancels = loads = 0;
    open(id);
    EXPECT_EQ(std::tuple(oks, cancels, loads), std::tuple(0, 1, 0)) << id;
  }
}

TEST_F(SceneTest, ShowsTheRowsLayerAndAnswersOnce) {
  open(4303);
  ASSERT_EQ(loads, 1);
  const kivo::Layout scene = this->scene("mode_dialog");
  ASSERT_TRUE(scene.alive());
  EXPECT_TRUE(scene.node("layer_1").visible());
  EXPECT_FALSE(scene.node("layer_3").visible());
  EXPECT_TRUE(scene.node("btt_exit").visible());
  scene.fire("btf_midbt40green_menu1__YES");
  // The second button is pressed before any frame has run, while the dialog is still closing. It
  // must not add a cancel to the ok already given.
  scene.fire("btt_exit");
  rig.run(1);
  EXPECT_EQ(std::tuple(oks, cancels), std::tuple(1, 0));
  EXPECT_FALSE(scene.alive());
}

TEST_F(SceneTest, TheFacebookButtonIsShownAndCaptioned) {
  open(11001);
  const kivo::Layout scene = this->scene("mode_dialog");
  ASSERT_TRUE(scene.node("layer_10").visible());
  EXPECT_TRUE(scene.node("bt_fbshare").visible());
  // The caption is looked for among the texts on screen, since a visible button could still lack
  // its label.
  EXPECT_EQ(std::ranges::count(rig.client.host.visibleTexts(), "SHARE", &kivo::VisibleText::text), 1);
}

TEST_F(SceneTest, TheSettingsPageSwitchesMusicAndSoundTogether) {
  open(4501);
  const kivo::Layout page = scene("mode_dialog");
  ASSERT_TRUE(page.node("layer_5").visible());
  ASSERT_TRUE(rig.client.record.isSoundOn());
  // The page has one switch for both settings, so a single change must turn off music along with
  // sound.
  page.get<kivo::Switch>("bt_sound").changeState();
  EXPECT_FALSE(rig.client.record.isSoundOn());
  EXPECT_FALSE(rig.client.record.isMusicOn());
  page.fire("btt_exit1");
  rig.run(1);
  EXPECT_EQ(cancels, 1);
}

TEST_F(SceneTest, TheNetworkFormAnswersNoButtonOnceItLeaves) {
  open<routes::NetworkDialogScene>(4303);
  const kivo::Layout form = scene("mode_dialog_network");
  ASSERT_TRUE(form.node("layer_1").visible());
  // The reverse order of the plain dialog's test: leaving comes first, so the YES that follows
  // must be ignored.
  form.fire("btt_exit");
  form.fire("btf_midbt40green_menu1__YES");
  rig.run(1);
  EXPECT_EQ(std::tuple(oks, cancels), std::tuple(0, 1));
}

}  // namespace
}  // namespace rozu
