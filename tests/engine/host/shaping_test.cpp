#include "engine/host/shaping.h"

#include <string>
#include <vector>

#include "base/utf8.h"
#include "engine/host/system_fonts.h"
#include "host_fixture.h"

namespace kivo {
namespace {

constexpr Size kEm{24, 24};

/// Names that players may choose, in the scripts that the game's own faces lack.
const std::vector<std::string> kNames = {
    "Ana👍",
    "👨‍👩‍👧Fam",
    "می‌خواهم",  // Persian, with a zero-width non-joiner after its second letter
    "प्रियंका क्षत्रिय",
    "عبد الله",
    "שרה כהן",
    "สมชาย ใจดี",
    "김민준",
    "❤️Zoë",
};

class ShapingTest : public HostTest {
 protected:
  std::vector<Cluster> shaped(const std::string& text) {
    return shape(host.resources().systemFace(), base::utf8::decode(text), kEm, true);
  }

  /// The clusters' first characters' places, as they are seen from left to right.
  std::vector<std::size_t> seen(const std::string& text) {
    std::vector<Cluster> line = shaped(text);
    reorderLine(line, [](const Cluster& cluster) { return cluster.level; });
    std::vector<std::size_t> starts;
    for (const Cluster& cluster : line) starts.push_back(cluster.start);
    return starts;
  }

  std::uint32_t firstGlyph(const std::string& text, std::size_t start) {
    for (const Cluster& cluster : shaped(text)) {
      if (cluster.start == start) return cluster.glyphs.at(0).glyph.value;
    }
    return 0;
  }
};

TEST_F(ShapingTest, NoCharacterOfANameIsDrawnAsTheMissingBox) {
  const FontFacePtr& face = host.resources().systemFace();
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    const std::vector<Cluster> clusters = shaped(name);
    ASSERT_FALSE(clusters.empty());
    for (const Cluster& cluster : clusters) {
      forEachGlyph(cluster, face, [&](const FontFacePtr& by, GlyphId glyph, Vec2) {
        if (glyph.isIndex) {
          EXPECT_NE(glyph.value, 0U) << "at " << cluster.start;
        } else {
          EXPECT_TRUE(by->covers(glyph.value)) << "at " << cluster.start;
        }
      });
    }
    // It also draws, in every size a window may need.
    stage.newNativeText(name, 20).setPosition(100, 50);
  }
  EXPECT_GT(host.screenshot().width(), 0);
}

TEST_F(ShapingTest, LettersJoinStackAndChangePlacesAsTheirScriptsWant) {
  // The family is one picture.
  const auto family = shaped("👨‍👩‍👧");
  ASSERT_EQ(family.size(), 1U);
  EXPECT_EQ(family[0].glyphs.size(), 1U);
  // Persian joins its letters, but not across the non-joiner: "ی" ends a word's part before it.
  EXPECT_NE(firstGlyph("م", 0), firstGlyph("می", 0));
  EXPECT_NE(firstGlyph("میخ", 1), firstGlyph("می‌خ", 1));
  EXPECT_EQ(firstGlyph("می", 1), firstGlyph("می‌خ", 1));
  // Devanagari's conjunct is one glyph, and its "i" sign stands before the consonant that it follows.
  EXPECT_LT(shaped("क्ष").at(0).glyphs.size(), 3U);
  const auto ki = shaped("कि");
  ASSERT_EQ(ki.size(), 1U);
  ASSERT_EQ(ki[0].glyphs.size(), 2U);
  EXPECT_EQ(ki[0].glyphs[1].glyph.value, firstGlyph("क", 0));
  EXPECT_LT(ki[0].glyphs[0].offset.x, ki[0].glyphs[1].offset.x);
}

TEST_F(ShapingTest, RightToLeftIsLaidRightToLeftAndMixedLinesFollowTheBidirectionalOrder) {
  EXPECT_THAT(seen("שרה"), testing::ElementsAre(2, 1, 0));
  EXPECT_THAT(seen("Ali שרה 12"), testing::ElementsAre(0, 1, 2, 3, 8, 9, 7, 6, 5, 4));
  // A line that starts from right to left keeps its Latin word whole, on its left.
  EXPECT_THAT(seen("שרה Ali"), testing::ElementsAre(4, 5, 6, 3, 2, 1, 0));
  EXPECT_THAT(seen("Ana"), testing::ElementsAre(0, 1, 2));
}

TEST_F(ShapingTest, ATextInTheGameFacesAloneIsSetLetterByLetterAsBefore) {
  const FontFacePtr& face = host.resources().systemFace();
  const auto clusters = shaped("AV 台球\nTo");
  ASSERT_EQ(clusters.size(), 8U);
  EXPECT_EQ(clusters[0].advance, face->advance(U'A', kEm) + face->kerning(U'A', U'V', kEm));
  for (const Cluster& cluster : clusters) {
    EXPECT_TRUE(cluster.glyphs.empty()) << "drawn as the face's own";
    EXPECT_EQ(cluster.level, 0);
  }
}

TEST_F(ShapingTest, TheSystemsFontsAreReadOnlyForWhatTheGameFacesLack) {
  const SystemFonts& fonts = host.resources().systemFonts();
  stage.newNativeText("Break 台球\tnow\r", 20);
  (void)shaped("Zoë, 김민준: 1 ½ × 3…\r\n\t");
  EXPECT_EQ(fonts.searches(), 0U);
  stage.newNativeText("Ana👍", 20);
  EXPECT_EQ(fonts.searches(), 1U);
  (void)shaped("👍 Ana👍");
  EXPECT_EQ(fonts.searches(), 1U);
}

TEST_F(ShapingTest, WithoutTheSystemsFontsTheMissingBoxIsDrawnAndNothingBreaks) {
  const FontFacePtr alone = FontFace::fromFile("/usr/share/fonts/truetype/lato/Lato-Bold.ttf");
  ASSERT_TRUE(alone);
  const auto clusters = shape(alone, base::utf8::decode("שרה👍"), kEm, true);
  ASSERT_EQ(clusters.size(), 4U);
  EXPECT_EQ(clusters[0].glyphs[0].glyph, GlyphId::index(0));
  stage.add<NativeText>(alone, "שרה👍 Ana", 20).setPosition(100, 50);
  EXPECT_GT(host.screenshot().width(), 0);
}

TEST_F(ShapingTest, EmojiAreDrawnInTheirColoursInATextOfAnyColour) {
  const auto yellow = [&] {
    const Bitmap frame = host.screenshot();
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        const Pixel pixel = frame.at(x, y);
        count += pixel.r > 180 && pixel.g > 120 && pixel.b < 90 ? 1 : 0;
      }
    }
    return count;
  };
  const auto thumb = stage.newNativeText("👍", 40);
  thumb.setPosition(100, 50);
  EXPECT_GT(yellow(), 200);
  thumb.setColor(Color::rgb(0xff2020));
  EXPECT_GT(yellow(), 200);
  // The shadow of a text is black, and so is an emoji's.
  thumb.setColor(kBlack);
  EXPECT_EQ(yellow(), 0);
}

}  // namespace
}  // namespace kivo
