/*
 * Checks text from its markup to its pixels: colour codes, both forms of bitmap font, and outline
 * fonts with their breaking, styles, fitting and writing direction. The bitmap font has two glyphs
 * with known measures, so sizes and single pixels can be worked out by hand. The outline font
 * tests give each part of a text its own pure colour and compare the boxes that inkOf finds for
 * each channel.
 */
#include "engine/framework/text/text.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "base/utf8.h"
#include "engine/framework/color_text.h"
#include "engine/framework/formats/bmfont.h"
#include "engine/framework/text/free_text.h"
#include "samples.h"
#include "support/engine_rig.h"

namespace kivo {
namespace {

// Describes the same two glyphs as kXmlForm, `1` (49) and `中` (20013), and their measures must
// stay equal, because one set of expectations serves both. The kerning pair is in this form alone;
// it applies to two adjacent `1`s, which the test text avoids.
constexpr std::string_view kTextForm =
    "info face=\"Lato Bold\" size=20 padding=0,0,0,0 spacing=1,1\r\n"
    "common lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1 packed=0\r\n"
    "page id=0 file=\"digits.png\"\r\n"
    "chars count=2\r\n"
    "char id=49   x=0  y=0  width=6  height=12  xoffset=1  yoffset=4  xadvance=8   page=0  chnl=15\r\n"
    "char id=20013 x=8 y=0  width=14 height=14  xoffset=-1 yoffset=2  xadvance=16  page=0  chnl=15\r\n"
    "kerning first=49 second=49 amount=-1\r\n";

constexpr std::string_view kXmlForm = R"(<?xml version="1.0"?>
<font>
  <info face="Lato Bold" size="20"/>
  <common lineHeight="20" base="16" pages="1"/>
  <pages><page id="0" file="digits.png"/></pages>
  <chars count="2">
    <char id="49" x="0" y="0" width="6" height="12" xoffset="1" yoffset="4" xadvance="8" page="0"/>
    <char id="20013" x="8" y="0" width="14" height="14" xoffset="-1" yoffset="2" xadvance="16" page="0"/>
  </chars>
</font>)";

/// The runs as "text" and "<RRGGBB>".
std::string spelt(const StyledText& text) {
  std::string letters;
  for (const StyledText::Run& run : text.runs()) {
    // Components are fractions, so they are rounded; cutting off could turn a byte into the one
    // below it.
    const auto byte = [](double component) { return std::lround(component * 255); };
    if (run.color)
      letters += fmt::format("<{:02x}{:02x}{:02x}>", byte(run.color->r), byte(run.color->g), byte(run.color->b));
    letters += run.text;
  }
  return letters;
}

TEST(Markup, ColoursBarsAndBrokenCodes) {
  // A code is |c and eight characters, alpha first, which spelt() does not show; the 0x form fills
  // the same eight. A double bar gives one bar, and a bar before another character removes both, a
  // whole character and not a byte. A code cut off by the end is swallowed, and eight characters
  // that make no colour are dropped without one.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"|cffffff00a->|cffff0000b", "<ffff00>a-><ff0000>b"},
      {"|c0xB45900 spin", "<b45900> spin"},
      {"a||b|xc|", "a|bc"},
      {"a|cffff", "a"},
      {"a|cffff中fffb", "a"},
      {"a|cnonsenseb", "ab"},
      {"😀|中😀", "😀😀"},
  };
  for (const auto& example : cases) EXPECT_EQ(spelt(markup(example.first)), example.second);
  // Text joined on without markup() keeps its bars and codes as letters.
  EXPECT_EQ(spelt("evil|cff000000|" + markup("|cff00ff00won")), "evil|cff000000|<00ff00>won");
  EXPECT_EQ(parseColor("#80FF0000"), (Color{1, 0, 0, 128 / 255.0}));
  EXPECT_EQ(samples::errorOf([] { (void)parseColor("FFF"); }), "FFF is not a color string.");
}

TEST(BitmapFont, BothFormsLayOutAndDrawAlike) {
  for (const std::string_view form : {kTextForm, kXmlForm}) {
    support::EngineRig rig({.viewSize = {64, 64}});
    Bitmap page(32, 32);
    // Ink is painted for `1` alone; the area of `中` stays empty, so a red pixel must belong to a
    // `1`.
    page.paste(Bitmap(6, 12, {255, 0, 0, 255}), 0, 0);
    rig.store("digits.png", page.encodePng());
    const auto text = rig.stage.add<Text>(rig.engine.bitmapFont(rig.store("digits.fnt", form)), "中?1\n1");
    // `中` advances 16, `?` has no glyph and takes no room, and `1` advances 8, which makes 24. Two
    // lines of 20 make 40.
    EXPECT_EQ(text.size(), (Size{24, 40}));
    text.setAnchor(anchor::kTopLeft);
    const Bitmap picture = rig.host.screenshot();
    // The first `1` begins at 16 plus its offset of 1, and 4 down. The one on the second line
    // covers 1 to 6 across and 24 to 35 down, so (6, 35) is its last pixel.
    EXPECT_EQ(picture.at(17, 4).r, 255);
    EXPECT_EQ(picture.at(16, 4).r, 0);
    EXPECT_EQ(picture.at(6, 35).r, 255);

    text->setText("");
    text->setLineHeight(30);
    // An empty text still has the height of one line.
    EXPECT_EQ(text.size(), (Size{0, 30}));
    EXPECT_EQ(samples::errorOf([&] { rig.engine.bitmapFont("data://none.fnt"); }), "wrong Font uri");
    samples::expectSurvivesMangling(std::string(form), [](const std::string& file) { (void)parseBmFont(file); });
  }
}

TEST(BitmapFont, IsXmlOnlyAfterALineThatIsTheFontTagAlone) {
  // With its attributes on the font line, each element of a line is read as a line of the text form.
  const std::string lineByLine = base::replaceAll(std::string(kXmlForm), "<font>", "<font version=\"1\">");
  EXPECT_EQ(parseBmFont(lineByLine).chars.at(U'中').advance, 16);
  EXPECT_EQ(parseBmFont(lineByLine).pages.at(0), "digits.png");
  // All on one line, that form has no line of its own.
  const std::string oneLine = base::replaceAll(std::string(kXmlForm), "\n", "");
  EXPECT_EQ(samples::errorOf([&] { (void)parseBmFont(oneLine); }), "Font: the common record is missing");
  // The carriage return left after the tag must not keep its line from counting as the tag alone.
  EXPECT_EQ(parseBmFont(base::replaceAll(std::string(kXmlForm), "\n", "\r\n")).lineHeight, 20);
}

class TrueTypeTest : public testing::Test {
 protected:
  // Lays the text out without drawing it, so the size is that of the layout and not of the ink.
  Size measure(const StyledText& text, const Paragraph& paragraph = {}) {
    return rig_.engine.textStyles().font("ch24")->generateRenderer(text, paragraph).size;
  }

  /// The box around the pixels that are mostly red, green or blue.
  Box inkOf(std::uint8_t Pixel::*channel) {
    const Bitmap picture = rig_.host.screenshot();
    // The corners start out crossed, so the first pixel found sets both. Adding 1 to the far side
    // makes a single pixel a box of 1 x 1.
    Vec2 low{1e9, 1e9};
    Vec2 high{-1, -1};
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.at(x, y).*channel < 128) continue;
        low = {std::min<double>(low.x, x), std::min<double>(low.y, y)};
        high = {std::max<double>(high.x, x + 1), std::max<double>(high.y, y + 1)};
      }
    }
    return Box::fromEdges(low.x, low.y, high.x, high.y);
  }

  support::EngineRig rig_{{.viewSize = {300, 200}}};
};

TEST_F(TrueTypeTest, BreaksBetweenAnyTwoCharactersOrBetweenWords) {
  const Size letter = measure("中");
  ASSERT_EQ(letter.width, 24) << "the fallback face is missing";
  // The first line has the font's own height, and each further one adds the line height of 30.
  const auto lines = [&](int letters, int count) { return Size{24.0 * letters, letter.height + 30 * (count - 1)}; };
  EXPECT_EQ(measure(""), lines(0, 1));
  EXPECT_EQ(measure("中\n", {.lineHeight = 30}), lines(1, 2));
  // Two letters take 48 of the 50, so five need three lines.
  EXPECT_EQ(measure("中中中中中", {.lineHeight = 30, .maxWidth = 50}), lines(2, 3));
  // A letter wider than the limit is still set, but it moves to a second line and leaves the first
  // one empty.
  EXPECT_EQ(measure("中", {.lineHeight = 30, .maxWidth = 10}), lines(1, 2));
  // Three letters take 72 of the 75, so no word has room for a neighbour: four lines, the widest
  // of three letters.
  EXPECT_EQ(measure("中 中中中 中中中 中", {.lineHeight = 30, .maxWidth = 75, .keepWords = true}), lines(3, 4));
  // The pair is set closer than the two letters' own widths.
  EXPECT_LT(measure("AV").width, measure("A").width + measure("V").width);
}

TEST_F(TrueTypeTest, AStylePlacesTheTextAndItsShadow) {
  TextStyle style{.font = rig_.engine.textStyles().font("ch40"),
                  .scale = 0.5,
                  .anchor = TextAnchor::Left,
                  .color = Color::rgb(0xff0000),
                  .shadow = Color::rgb(0x0000ff),
                  .sanchor = Vec2{0, 60}};
  const FreeText text = newFreeText(rig_.stage, "HH", style);
  text.setPosition(150, 100);
  EXPECT_NEAR(inkOf(&Pixel::r).x, 150, 3);
  EXPECT_NEAR(inkOf(&Pixel::r).centre().y, 100, 1.5);
  EXPECT_NEAR(inkOf(&Pixel::r).height, 14.5, 1);
  // The shadow's offset is scaled with the text: 60 at a scale of 0.5 is 30 pixels.
  EXPECT_EQ(inkOf(&Pixel::b), inkOf(&Pixel::r).moved({0, 30}));

  // Without an offset of its own, a style keeps the last one and drops the shadow by a tenth of the whole text.
  style = {.font = style.font, .scale = 3, .anchor = TextAnchor::Right, .color = Color::rgb(0x00ff00)};
  text.setText("H\nH\nH", style);
  EXPECT_NEAR(inkOf(&Pixel::g).right(), 150, 3);
  EXPECT_NEAR(inkOf(&Pixel::b).bottom() - inkOf(&Pixel::g).bottom(), 30 + 0.1 * text.shownSize().height, 1);
  // The shadow is not counted as a text of its own, and setText replaced the old one.
  ASSERT_EQ(rig_.host.visibleTexts().size(), 1);
}

TEST_F(TrueTypeTest, FittingAndWrappingHoldForLaterTexts) {
  // "Al" is narrower than 80, so neither limit changes it and both show the same size. The longer
  // texts show that the limits outlast setText: one is shrunk to 80, the other is broken into
  // lines.
  const FreeText fitted = rig_.engine.newFreeText(rig_.stage, "Al", "mid18white").fit(80);
  const FreeText wrapped = rig_.engine.newFreeText(rig_.stage, "Al", "mid18white").wrap(80);
  const Size line = fitted.shownSize();
  EXPECT_EQ(line, wrapped.shownSize());
  EXPECT_NEAR(fitted.setText("Alexander the Great").shownSize().width, 80, 1e-9);
  EXPECT_LE(wrapped.setText("Alex the Great").shownSize().width, 80);
  EXPECT_GE(wrapped.shownSize().height, 2 * line.height);
}

TEST_F(TrueTypeTest, ANameWrittenFromRightToLeftIsLaidFromTheRight) {
  const auto text = rig_.stage.add<Text>(rig_.engine.textStyles().font("ch40"), markup("|cffff0000ש|cff00ff00רה"));
  text.setPosition(150, 100);
  // Red comes first in the string, so it must stand to the right. The pixel of slack allows for
  // soft edges that meet.
  EXPECT_GT(inkOf(&Pixel::r).x, inkOf(&Pixel::g).right() - 1);
  // The Persian name's letters join, so the red one touches the green.
  text->setText(markup("|cffff0000م|cff00ff00ی"));
  EXPECT_GT(inkOf(&Pixel::r).x, inkOf(&Pixel::g).x);
  EXPECT_LE(inkOf(&Pixel::r).x, inkOf(&Pixel::g).right());
  // The same two colours on Latin letters run the other way, so the order follows the letters and
  // not the colours.
  text->setText(markup("|cffff0000A|cff00ff00B"));
  EXPECT_LT(inkOf(&Pixel::r).right(), inkOf(&Pixel::g).x + 1);
}

TEST_F(TrueTypeTest, GlyphsKeepTheirLookWhenTheAtlasTurnsOverInOneFrame) {
  rig_.engine.newFreeText(rig_.stage, "Before", "mid").setPosition(70, 100);
  // Made between the two texts, so that its glyphs are drawn after the first and before the
  // second. The first text's glyphs are then in use when the atlas runs out of room.
  const Node filler = rig_.stage.newNode();
  rig_.engine.newFreeText(rig_.stage, "Before and after", "mid").setPosition(150, 150);
  const Bitmap calm = rig_.host.screenshot();

  std::u32string many;
  for (char32_t codePoint = U'一'; many.size() < 150; ++codePoint) many += codePoint;
  for (const char32_t codePoint : many) {
    // Black on black: it needs a glyph on the atlas and changes no pixel.
    const StyledText letter(kBlack, base::utf8::encode(codePoint));
    filler.add<Text>(rig_.engine.textStyles().font("ch40"), letter).setScale(4).setPosition(230, 0);
  }
  // The frame in which the atlas turns over must equal the calm one. The draw calls prove that it
  // did turn over, as otherwise the comparison would mean little, and the second screenshot checks
  // a frame that starts from the atlas as the first left it.
  EXPECT_TRUE(rig_.host.screenshot() == calm);
  EXPECT_GT(rig_.host.frameStats().drawCalls, 2) << "the atlas never filled";
  EXPECT_TRUE(rig_.host.screenshot() == calm);
}

}  // namespace
}  // namespace kivo
