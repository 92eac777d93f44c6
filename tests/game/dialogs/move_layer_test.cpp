/*
 * Tests an accordion of titles and rows by tapping the buttons of real layouts and reading back
 * where the rows come to rest. A tap calls updateTitle or updateLevel, ticks carry out the move,
 * and the completion callback writes into `heard`. rows() then turns the state into one line of
 * text, with positions inside the list, so scrolling shows only in list.y().
 */
#include "game/dialogs/move_layer.h"

#include "support/ui_rig.h"

namespace rozu {
namespace {

using support::CcbNode;
using testing::ElementsAre;
using Fold = MoveLayer::Fold;

/// Two titles, 120 apart, the first with two rows of 100. A tap on a closed row opens it, and on an open one closes it.
class MoveLayerTest : public testing::Test, public support::UiRig {
 protected:
  // Ids run from 0 to 3. The two hidden rows start at their title's y, 60, which is also where
  // they return when it folds.
  MoveLayerTest() {
    accordion.addRow(makeRow(60, true), 2);
    for (int row = 0; row < 2; ++row) accordion.addRow(makeRow(60, false));
    accordion.addRow(makeRow(180, true));
  }

  kivo::Layout makeRow(double y, bool title) {
    kivo::Layout row = ui.load(file, list, agent);
    row.node("layer_bg").setPosition(300, y).setVisible(title);
    for (const Fold fold : {Fold::Open, Fold::Close}) {
      row.on(fold == Fold::Open ? "NA_open_tap" : "NA_close_tap", [=, this] {
        // Looked up at the time of the tap, since insertRows() shifts the ids and one taken when
        // the row was made would go stale.
        const std::size_t id = *accordion.indexOf(row);
        if (title) return accordion.updateTitle(id, fold, note("done"));
        fold == Fold::Open ? accordion.updateLevel(id, note("done")) : accordion.updateLevel(note("done"));
      });
    }
    return row;
  }

  // Allows 20 ticks for the 0.1 s move and insists on exactly one callback.
  void tapRow(std::size_t id) {
    tap(accordion.levels()[id].node("layer_bg").localToScreen());
    tick(20);
    EXPECT_THAT(takeHeard(), ElementsAre("done"));
    EXPECT_FALSE(accordion.moving());
  }

  /// Each row's y, in brackets when it is hidden and with a star when it looks open.
  std::string rows() const {
    std::string text;
    for (const kivo::Layout& row : accordion.levels()) {
      const std::string y = fmt::format("{}{}", row.node("layer_bg").y(), row.node("layer_off").visible() ? "*" : "");
      text += (text.empty() ? "" : " ") + (row.node("layer_bg").visible() ? y : "(" + y + ")");
    }
    return text;
  }

  std::string file = layoutFile(
      {CcbNode("CCNode", "layer_bg")
           .with({CcbNode("CCNode", "layer_on").with({CcbNode::button("NA_open")}),
                  CcbNode("CCNode", "layer_off").flag("visible", false).with({CcbNode::button("NA_close")})})});
  // Declared ahead of `accordion`, which receives it as layer_level.
  kivo::Node list = stage.newNode();
  MoveLayer accordion{agent,
                      {.title_height = 120,
                       .level_height = 100,
                       .level_open_height = 50,
                       .level_move_time = 0.1,
                       .floor = 400,
                       .ceil = 100,
                       .layer_level = list}};
};

TEST_F(MoveLayerTest, TitlesUnfoldAndOneRowIsOpenAtATime) {
  tapRow(0);
  // The first row lies 120 below its title (60 + 120 = 180) and each one after it 100 further. An
  // open row pushes what follows down by another 50: with row 1 open, 280 becomes 330 and 380
  // becomes 430.
  EXPECT_EQ(rows(), "60* 180 280 380");
  tapRow(1);
  EXPECT_EQ(rows(), "60* 180* 330 430");
  tapRow(2);
  EXPECT_EQ(rows(), "60* 180 280* 430");
  tapRow(1);
  EXPECT_EQ(rows(), "60* 180* 330 430");

  // Opening the row that is already open moves nothing and calls back at once.
  accordion.updateLevel(1, note("again"));
  EXPECT_THAT(takeHeard(), ElementsAre("again"));
  EXPECT_EQ(rows(), "60* 180* 330 430");

  tapRow(0);
  EXPECT_EQ(rows(), "60 (60) (60) 180");
  EXPECT_EQ(accordion.currentLevel(), std::nullopt);
  // With no row open there is nothing to close, and the callback is dropped. Title 3 has no rows
  // to move, so its callback comes without a tick.
  accordion.updateLevel(note("nothing is open"));
  accordion.updateTitle(3, Fold::Open, note("at once"));
  EXPECT_THAT(heard, ElementsAre("at once"));
}

TEST_F(MoveLayerTest, AnOpeningRowIsScrolledIntoViewAndStaysOpenWhenRowsAreInserted) {
  // The new row goes in behind the given id: title 3 stays 3 and its row becomes 4.
  accordion.insertRows(3, {makeRow(180, false)});
  tapRow(0);
  tapRow(3);
  tapRow(1);
  tapRow(4);
  EXPECT_EQ(rows(), "60* 180 280 380* 500*");
  // Row 4 rests at 500 once row 1 has closed, and 500 - 100 = 400, the floor. Reckoned from its
  // earlier 550, the list would have gone 50 too far.
  EXPECT_EQ(list.y(), -100) << "the row ends on the floor, allowing for the one that closed above it";
  tapRow(1);
  // Row 1 lies at 180, and 180 - 80 = 100, the ceiling.
  EXPECT_EQ(list.y(), -80) << "and this one on the ceiling";

  // Two rows behind title 0 move the open row from 1 to 3. The next insertion is behind row 3
  // itself and leaves its id alone.
  accordion.insertRows(0, {makeRow(60, false), makeRow(60, false)});
  EXPECT_EQ(accordion.currentLevel(), 3U);
  accordion.insertRows(3, {makeRow(60, false)});
  EXPECT_EQ(accordion.currentLevel(), 3U);
}

}  // namespace
}  // namespace rozu
