/*
 * Checks text that is drawn with glyph pictures from the sheets, and the countdown clock shown
 * with it. Rows are first measured on their own, then through the setters that put them under a
 * node, where alignment is read from the stage position of the first glyph. The clock is driven by
 * ticks, and its callbacks are noted in the order they come.
 */
#include "engine/framework/sheets/animation.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/art_font/time_util.h"
#include "support/ui_rig.h"

namespace rozu {
namespace {

using glyphs::NumberColor;
using testing::ElementsAre;

class ArtFontTest : public testing::Test, public support::UiRig {
 protected:
  /// Where the first glyph of the node's only row lies on the stage.
  double firstGlyph() const {
    // A setter must replace the row of the one before; a second child would mean that old glyphs
    // stayed.
    EXPECT_EQ(node.children().size(), 1U);
    const kivo::Node row = node.children().at(0);
    // The conversion takes in the node's position and scale, so results are in stage units.
    return row.localToWorld({row.presentation<GlyphRow>()->centreOf(0), 0}).x;
  }
  double widthOf(const GlyphMap& map, char32_t character) {
    return engine.animation(map.sheet).frame(map.frames.at(character)).destination.width;
  }

  kivo::Node node = stage.newNode().setPosition(500, 300);
  ArtText art{engine};
};

TEST_F(ArtFontTest, ThePackageDrawsEveryGlyphOfEveryMap) {
  std::vector maps{glyphs::font_challenge(),   glyphs::font_challengeWhite(), glyphs::font_combo(),
                   glyphs::font_shool_level(), glyphs::font_newbienum(),      glyphs::font_achivement_title(),
                   glyphs::dialogTitle(),      glyphs::prizePool(),           glyphs::money(),
                   glyphs::energyClock()};
  // Walks the colours by number up to Money; a colour numbered after it would not be tried.
  for (int color = 0; color <= static_cast<int>(NumberColor::Money); ++color) {
    maps.push_back(glyphs::font_colornum1(static_cast<NumberColor>(color)));
  }
  for (const GlyphMap& map : maps) {
    for (const auto& [character, frame] : map.frames) EXPECT_TRUE(engine.animation(map.sheet).hasFrame(frame)) << frame;
  }
}

TEST_F(ArtFontTest, RowsAreLaidOutByAdvanceOrByWidth) {
  const ArtFont fixed(engine, "120", glyphs::font_challenge(), 40);
  EXPECT_NEAR(fixed.centreOf(0), 0, 1e-9);
  // With an advance of 40 the centres lie at 0, 40 and 80, whatever the widths of the glyphs.
  EXPECT_NEAR(fixed.centreOf(2), 80, 1e-9);

  const GlyphMap letters = glyphs::font_achivement_title();
  const ArtFont title(engine, "Wé1i", letters, 40);
  EXPECT_EQ(title.plainText(), "WI");
  EXPECT_DOUBLE_EQ(title.centreOf(1), widthOf(letters, U'W') + widthOf(letters, U'I') / 2);

  const WordUtil prize(engine, "1,000");
  EXPECT_EQ(prize.len(), 5U);
  // The row is centred on its origin: it starts half its width to the left, and the first centre
  // is half a glyph further on.
  EXPECT_DOUBLE_EQ(prize.centreOf(0), (widthOf(glyphs::prizePool(), U'1') - prize.artStrWidth()) / 2);
  EXPECT_EQ(ArtFont(engine, "").size(), kivo::Size{});
}

TEST_F(ArtFontTest, SettersReplaceAndAlignWithoutDrifting) {
  art.setArGTText_R(node, "12345");
  art.setArGTText_R(node, "123", {.scale = 2});
  EXPECT_NEAR(firstGlyph(), 500 - 2 * 16, 1e-9);
  art.setArGTText_schoolnum(node, "12");
  EXPECT_NEAR(firstGlyph(), 500 - 18, 1e-9);
  // The scale of 2 from the earlier setter must not linger.
  EXPECT_EQ(node.scale().x, 1);

  art.ColorNumText(node, "1/3", NumberColor::Star, {.scale = 0.5});
  art.ColorNumText_R2L(node, "5K", NumberColor::Money, {.advance = 20});
  EXPECT_NEAR(firstGlyph(), 500 - 40, 1e-9);
  // Called without a scale, this setter leaves the 0.5 that ColorNumText had set.
  EXPECT_EQ(node.scale().x, 0.5);

  art.setNumText(node, "1", 20);
  // Three digits begin two steps of 20 left of the node, though this call names no step.
  EXPECT_EQ(art.setNumText(node, "100").localToWorld().x, 500 - 2 * 20);
  EXPECT_EQ(host.visibleTexts().at(0).text, "100");
}

TEST_F(ArtFontTest, TheClockCountsDownOnlyFromALimitUnderAnHour) {
  TimeUtil clock(engine, agent, node, 60, note("up"));
  std::vector<std::unique_ptr<TimeUtil>> idle;
  for (const auto limit : {std::optional<double>(), {0.0}, {3600.0}}) {
    // The clocks are kept alive until the end, so that a wrong "never" would still be heard.
    idle.emplace_back(std::make_unique<TimeUtil>(engine, agent, node, limit, note("never")))->timeCountdownShow();
  }
  EXPECT_EQ(clock.shown(), "00:00");
  clock.timeCountdownShow();
  tick(59);
  // One unit of the limit lasts 60 of ticked time: 60 reads 01:00 until the 60th, then 00:59.
  EXPECT_EQ(clock.shown(), "01:00");
  tick();
  EXPECT_EQ(clock.shown(), "00:59");
  for (const auto& other : idle) EXPECT_EQ(other->shown(), "00:00");
  tick(59 * 60 + 1);
  EXPECT_EQ(clock.shown(), "00:00");
  EXPECT_THAT(heard, ElementsAre("up"));
}

}  // namespace
}  // namespace rozu
