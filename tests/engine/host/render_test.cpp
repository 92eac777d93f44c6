/*
 * Draws small scenes through a host, reads the frame back as a bitmap and checks single pixels or
 * the amount of white in it. Most tests use the fixture's stage, whose view is 200 by 100, and a
 * picture of four coloured quarters that shows at once how it was turned or mirrored. A second
 * fixture stops before the renderer: it records what a canvas hands over and compares the records,
 * which decides whether and where a frame has changed. Bitmaps and writable textures are also
 * tested alone.
 */
#include <array>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/host/render/frame_record.h"
#include "engine/host/render/glyph_cache.h"
#include "host_fixture.h"

namespace kivo {
namespace {

using Corners = std::array<Pixel, 4>;

class RenderTest : public HostTest {
 protected:
  /// Top left, top right, bottom left, bottom right.
  static Corners around(const Bitmap& frame, int x, int y, int reach = 5) {
    // The usual reach of 5 lands in the middle of each 10 by 10 quarter when the 20 by 20 picture
    // is centred on the point, well away from blurred edges.
    return {frame.at(x - reach, y - reach), frame.at(x + reach, y - reach), frame.at(x - reach, y + reach),
            frame.at(x + reach, y + reach)};
  }

  /// How much white the frame holds, in pixels.
  static double ink(const Bitmap& frame) {
    // Reads the green channel alone, so it measures white or grey on black; red or blue would
    // count as nothing. A half covered edge pixel adds about a half.
    double sum = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) sum += frame.at(x, y).g / 255.0;
    }
    return sum;
  }

  TexturePtr texture = std::make_shared<DynamicTexture>(quarters());
};

TEST(DynamicTextureTest, ACoverageTextureKeepsTheAlphaOfWhatIsWrittenWithinIt) {
  DynamicTexture atlas(4, 3, Texels::Coverage);
  EXPECT_EQ(atlas.texelSize(), (Size{4, 3}));
  // Marks the fresh texture as sent, so that the upload below holds the later write alone.
  atlas.uploaded();
  EXPECT_FALSE(atlas.hasNewPixels());
  // The 3 by 3 block sticks out on the right and at the bottom: of columns 2 to 4 and rows 1 to 3
  // only columns 2 and 3 of rows 1 and 2 exist, which gives four nines.
  atlas.write(2, 1, Bitmap(3, 3, {9, 9, 9, 9}));
  const Texture::Upload rows = atlas.pendingUpload();
  ASSERT_TRUE(rows.coverage);
  EXPECT_EQ(rows.pixels, nullptr);
  // The rows run from top up to but not including bottom, and span the full width. The coverage
  // pointer still starts at the first texel of the texture, not at the first changed row.
  EXPECT_EQ(std::pair(rows.top, rows.bottom), std::pair(1, 3));
  EXPECT_EQ(rows.width, 4);
  EXPECT_EQ(std::vector(rows.coverage, rows.coverage + 12),
            (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 9, 9, 0, 0, 9, 9}));
}

TEST_F(RenderTest, ImagesAreAnchoredFlippedAndTurned) {
  stage.add<Image>(texture).setAnchor(anchor::kTopLeft).setPosition(10, 10);
  // A positive angle turns clockwise on the screen: the blue quarter from the bottom left comes to
  // the top left.
  stage.add<Image>(texture).setPosition(50, 20).setRotation(std::numbers::pi / 2);
  stage.add<Image>(texture).setPosition(80, 20).setScale(1, -1);
  // The last argument says that the picture is stored turned. Undoing that turns it anticlockwise,
  // green and white over red and blue, and the flip then mirrors it as shown, not as stored. The
  // picture keeps its place from x = 100 to 120.
  const auto stored = stage.add<Image>(texture, Box{0, 0, 20, 20}, true);
  stored.setAnchor(anchor::kLeft).setPosition(100, 20);
  stored->setFlip(true, false);

  const Bitmap frame = host.screenshot();
  EXPECT_EQ(around(frame, 20, 20), (Corners{kRed, kGreen, kBlue, kLit}));
  EXPECT_EQ(around(frame, 50, 20), (Corners{kBlue, kRed, kLit, kGreen}));
  EXPECT_EQ(around(frame, 80, 20), (Corners{kBlue, kLit, kRed, kGreen}));
  EXPECT_EQ(around(frame, 110, 20), (Corners{kLit, kGreen, kBlue, kRed}));
}

TEST_F(RenderTest, ACentredPictureOfOddSizeStaysSharp) {
  // Centred exactly, 11 pixels would start at 14.5 and blur. The picture starts at 14 instead, and
  // its colours change 5 texels in, between pixels 18 and 19.
  stage.add<Image>(texture, Box{5, 5, 11, 11}).setPosition(20, 20);
  const Bitmap frame = host.screenshot();
  EXPECT_EQ((Corners{frame.at(18, 18), frame.at(19, 18), frame.at(18, 19), frame.at(19, 19)}),
            (Corners{kRed, kGreen, kBlue, kLit}));
}

TEST_F(RenderTest, ATrimmedRotatedFrameStandsWhereItWasCutFrom) {
  // As shown: green over red, 10 x 20, in the top-left corner of a 30 x 60 frame.
  auto sheet = quartersSheet();
  // All boxes are given as stored. The destination counts from the centre of the 60 by 30 frame,
  // so 10 to 30 across and -15 to -5 down is its top right corner, which the turn anticlockwise
  // brings to the top left.
  sheet->frames[0] = {
      .source = {0, 0, 20, 10}, .destination = {10, -15, 20, 10}, .untrimmed = {60, 30}, .rotated = true};
  const auto sprite = stage.add<Sprite>(host.root(), sheet, "red");
  sprite.setAnchor(anchor::kTopLeft).setPosition(100, 10);
  EXPECT_EQ(sprite.size(), (Size{30, 60}));
  EXPECT_EQ(around(host.screenshot(), 110, 20), (Corners{kGreen, kDark, kRed, kDark}));
  // Unlike the image in the test above, a sprite mirrors about its anchor point: the part from 100
  // to 110 moves to 90 to 100.
  sprite->setFlip(true, false);
  EXPECT_EQ(around(host.screenshot(), 90, 20), (Corners{kDark, kGreen, kDark, kRed}));
}

TEST_F(RenderTest, ColoursAndBlendsAreInherited) {
  host.display().newBgColorStage({0.2, 0.2, 0.2, 1});
  // Added after the background stage, so that it is drawn over it.
  host.display().addStage(stage);
  addBox(stage.newNode().setAlpha(0.5).setBrightness(0.5), {0, 0, 10, 10}, {1, 0, 1, 0.8});
  addBox(stage.newNode().setBlend(Blend{BlendFactor::SrcAlpha, BlendFactor::One}), {10, 0, 10, 10}, {1, 0, 0, 0.4});
  addBox(stage, {20, 0, 10, 10}, {0, 1, 0.5, 1}).setBlend(Blend{BlendFactor::DstColor, BlendFactor::Zero});

  const Bitmap frame = host.screenshot();
  // Over a background of 0.2, the first box has alpha 0.8 * 0.5 = 0.4 and red 0.5, giving 0.5 *
  // 0.4 + 0.2 * 0.6 = 0.32, or 82. The second adds 0.4 to 0.2, or 153. The third multiplies, so
  // green stays 51 and blue is halved.
  EXPECT_THAT(frame.at(5, 5), Looks(82, 31, 82));
  EXPECT_THAT(frame.at(15, 5), Looks(153, 51, 51));
  EXPECT_THAT(frame.at(25, 5), Looks(0, 51, 26));
  EXPECT_TRUE(frame.opaque());
}

TEST_F(RenderTest, TransparentTexelsLeaveNoDarkFringe) {
  Bitmap dot(4, 4);
  dot.at(1, 1) = kLit;
  // Half transparent white, with its colour already multiplied by its alpha.
  dot.at(2, 2) = {128, 128, 128, 128};
  device.ship("dot.png", dot.encodePng());
  addBox(stage, {0, 0, 200, 100});
  // White in any strength over white must stay white. Weighting an already multiplied colour by
  // SrcAlpha once more would give 0.25 + 0.5 = 0.75 at the half transparent texel, and blending
  // with the clear black texels around must not darken the edges either.
  stage.newImage("res://dot.png")
      .setPosition(50, 50)
      .setScale(20)
      .setBlend(Blend{BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha});

  const Bitmap frame = host.screenshot();
  for (int i = 10; i < 90; ++i) ASSERT_THAT(frame.at(i, i), Looks(255, 255, 255)) << i;
}

TEST_F(RenderTest, ClipsStackTurnAndMirror) {
  const Node outer = stage.newNode().addClip({0, 0, 100, 100});
  // The centre lies on the right edge of the outer clip, so just the left half of the diamond
  // remains.
  const Node diamond = outer.newNode().setPosition(100, 50).setRotation(std::numbers::pi / 4).setScale(-1, 1);
  addBox(diamond.addClip({-20, -20, 40, 40}), {-90, -90, 180, 180});
  addBox(stage, {150, 0, 10, 10});

  const Bitmap frame = host.screenshot();
  EXPECT_EQ(frame.at(75, 50), kLit);
  // This point is inside the 40 by 40 square as it would stand unturned, but outside the diamond,
  // so a clip that ignored the rotation would light it.
  EXPECT_EQ(frame.at(82, 32), kDark);
  EXPECT_NEAR(ink(frame), 40.0 * 40 / 2 + 10 * 10, 30);
  // Clipped and unclipped boxes still share one call, so clipping must not break up a batch.
  EXPECT_EQ(host.frameStats().drawCalls, 1);
}

TEST_F(RenderTest, SmoothShapesCoverTheirTrueArea) {
  const std::vector<std::pair<std::function<void(Canvas&)>, double>> shapes{
      {[](Canvas& canvas) {
         // The area is pi times 20 squared.
         canvas.fillCircle({50, 50}, 20);
       },
       400 * std::numbers::pi},
      {[](Canvas& canvas) {
         // A ring 3 wide along a circumference of 40 pi.
         canvas.strokeCircle({50, 50}, 20, 3);
       },
       120 * std::numbers::pi},
      {[](Canvas& canvas) {
         // From (10, 10) to (90, 70) is a length of 100, at a width of 0.5. A line thinner than a
         // pixel has to come out fainter, not vanish or grow.
         canvas.drawLine({10, 10}, {90, 70}, 0.5);
       },
       50},
      {[](Canvas& canvas) {
         // The outline is 1 wide and lies within the rectangle: 20 * 10 - 18 * 8 = 56. Centred on
         // the edge it would be 60, outside the tolerance.
         canvas.strokeRect({10, 10, 20, 10});
       },
       56},
  };
  for (const auto& [routine, area] : shapes) {
    stage.setPresentation(std::make_shared<Drawing>(routine));
    EXPECT_NEAR(ink(host.screenshot()), area, area * 0.02);
  }
}

TEST_F(RenderTest, SamplersRepeatAndTinyPicturesAreAveraged) {
  // Asks for 40 texels across from a picture of 20, so the right half is a second copy.
  stage.add<Drawing>([this](Canvas& canvas) {
         canvas.drawTexture(*texture, {0, 0, 40, 20}, {0, 0, 40, 20});
       })
      .setSampler(Sampler{.wrap = TextureWrap::Repeat});
  Bitmap stripes(64, 64, kDark);
  // One white column in eight. Scaled to an eighth, each pixel covers one whole group, so it must
  // be 255 / 8, about 32, wherever the sample falls.
  for (int x = 0; x < 64; x += 8) stripes.paste(Bitmap(1, 64, kLit), x, 0);
  stage.add<Image>(std::make_shared<DynamicTexture>(stripes)).setPosition(100, 50).setScale(1.0 / 8);

  const Bitmap frame = host.screenshot();
  EXPECT_EQ(around(frame, 30, 10), (Corners{kRed, kGreen, kBlue, kLit}));
  EXPECT_THAT(frame.at(100, 50), Looks(32, 32, 32));
}

TEST(BitmapTest, EachLevelOfAMipmapAveragesTheTexelsThatItCovers) {
  Bitmap odd(5, 3, {0, 0, 0, 0});
  odd.at(0, 0) = odd.at(1, 0) = odd.at(0, 1) = {200, 100, 40, 255};
  odd.at(1, 1) = {0, 0, 0, 255};
  // Sizes round down, from 5 by 3 to 2 by 1. The first texel averages three coloured ones and a
  // black one: 3 * 200 / 4 = 150.
  const Bitmap half = odd.halved();
  EXPECT_EQ(half.size(), (Size{2, 1}));
  EXPECT_EQ(half.at(0, 0), (Pixel{150, 75, 30, 255}));
  EXPECT_EQ(half.at(1, 0), Pixel{});

  Bitmap column(1, 4, {0, 0, 0, 0});
  column.at(0, 3) = {255, 255, 255, 255};
  // A side of one stays one, so only rows are paired here. The lower pair gives 127.5, rounded up
  // to 128, and a 1 by 1 bitmap halves to itself.
  const Bitmap narrow = column.halved();
  EXPECT_EQ(narrow.size(), (Size{1, 2}));
  EXPECT_EQ(narrow.at(0, 1), (Pixel{128, 128, 128, 128}));
  EXPECT_EQ(narrow.halved().halved().size(), (Size{1, 1}));
}

TEST_F(RenderTest, APictureFirstDrawnFullSizeLooksTheSameWhenLaterDrawnSmall) {
  // Stripes one texel wide, which only mipmaps turn into an even grey.
  for (const int side : {64, 512}) {
    Bitmap stripes(side, side, kDark);
    for (int x = 0; x < side; x += 2) stripes.paste(Bitmap(1, side, kLit), x, 0);
    const std::string uri = fmt::format("data://stripes{}.png", side);
    device.store(uri.substr(std::string_view("data://").size()), stripes.encodePng());
    // Clears the stage first, so the full size picture of the step before is gone, and shows the
    // stripes 16 pixels wide whatever their size.
    const auto small = [&](Host& drawing, const Stage& on) {
      on.removeChildren();
      on.newImage(uri).setPosition(100, 50).setScale(16.0 / side);
      return drawing.screenshot();
    };

    // This host has never drawn the picture large, so its frame is the one to match. Its view has
    // to be as large as the fixture's for the frames to be comparable.
    Host fresh(files, {.viewSize = {200, 100}});
    const Bitmap expected = small(fresh, fresh.display().newStage2D());
    EXPECT_THAT(expected.at(100, 50), Looks(128, 128, 128)) << side;
    // Held, so that the small one draws the same texture, whose pixels went to the renderer when it was first drawn.
    const TexturePtr held = host.resources().texture(uri);
    stage.newImage(uri).setPosition(100, 50);
    // At full size one texel falls on one pixel, so either pure colour is right, but not grey.
    EXPECT_THAT(host.screenshot().at(100, 50), testing::AnyOf(Looks(0, 0, 0), Looks(255, 255, 255))) << side;
    EXPECT_EQ(small(host, stage), expected) << side;
  }
}

/// What a canvas of 100 by 100 pixels hands the renderer, with a picture and a shader to draw.
class FrameRecordTest : public testing::Test {
 protected:
  // A new texture has pixels waiting; marking them as sent lets the records start without any.
  void SetUp() override { picture->uploaded(); }

  [[nodiscard]] FrameRecord record(const std::function<void(Canvas&)>& drawing) {
    FrameRecord frame;
    Canvas canvas(frame, glyphs, {100, 100});
    drawing(canvas);
    // Drawing is gathered into batches, so the last batch has to be flushed before the frame is
    // handed back.
    canvas.flush();
    return frame;
  }

  GlyphCache glyphs;
  std::shared_ptr<DynamicTexture> picture = std::make_shared<DynamicTexture>(quarters());
  const Shader wash{"void main() { gl_FragColor = v_color; }"};
  // Read when a scene is drawn, so a case can change it for one record.
  std::array<float, 1> strength{0.5F};
};

TEST_F(FrameRecordTest, TellsAFrameThatWouldLookTheSameFromOneThatWouldNot) {
  const auto scene = [&](Canvas& canvas) {
    canvas.fillRect({0, 0, 10, 10});
    canvas.drawTexture(*picture, {10, 10, 20, 20}, {0, 0, 20, 20});
    canvas.drawShaded(wash, std::array{Uniform{"u_strength", strength}}, *picture, {40, 40, 20, 20}, {0, 0, 20, 20});
  };
  const FrameRecord shown = record(scene);
  EXPECT_EQ(record(scene), shown);

  const std::vector<std::pair<std::string, std::function<void(Canvas&)>>> others = {
      {"moved",
       [&](Canvas& canvas) {
         canvas.translate({1, 0});
         scene(canvas);
       }},
      {"tinted",
       [&](Canvas& canvas) {
         canvas.tint(Color::rgb(0x808080));
         scene(canvas);
       }},
      {"blended",
       [&](Canvas& canvas) {
         canvas.setBlend(kAdditiveBlend);
         scene(canvas);
       }},
      {"less",
       [&](Canvas& canvas) {
         canvas.fillRect({0, 0, 10, 10});
       }},
      {"other parameters",
       [&](Canvas& canvas) {
         // Put back before the records are compared, so this case passes only if the record keeps
         // its own copy of the value.
         strength[0] = 0.6F;
         scene(canvas);
         strength[0] = 0.5F;
       }},
  };
  for (const auto& [change, drawing] : others) EXPECT_FALSE(record(drawing) == shown) << change;

  // New pixels in the same picture, or another picture in its place.
  EXPECT_FALSE(shown.hasNewPixels());
  // The pixel was red already: it is the write that counts, not a difference in colour.
  picture->write(0, 0, Bitmap(1, 1, kRed));
  EXPECT_TRUE(record(scene).hasNewPixels());
  // The same pixels in another texture object are still another picture.
  picture = std::make_shared<DynamicTexture>(quarters());
  EXPECT_FALSE(record(scene) == shown);
}

TEST_F(FrameRecordTest, FindsThePartOfTheFrameOutsideWhichNothingChanged) {
  // Two squares in one draw call, a picture, and a shaded picture.
  const auto scene = [&](Canvas& canvas, Vec2 square, Vec2 image, Color tint) {
    canvas.fillRect({0, 0, 10, 10});
    // Keeps the tint to the second square; the first square and the pictures stay as they are.
    canvas.save();
    canvas.tint(tint);
    canvas.fillRect({square.x, square.y, 10, 10});
    canvas.restore();
    canvas.drawTexture(*picture, {image.x, image.y, 20, 20}, {0, 0, 20, 20});
    canvas.drawShaded(wash, std::array{Uniform{"u_strength", strength}}, *picture, {40, 40, 20, 20}, {0, 0, 20, 20});
  };
  const auto usual = [&](Canvas& canvas) { scene(canvas, {50, 0}, {10, 10}, kWhite); };
  const FrameRecord shown = record(usual);
  EXPECT_FALSE(record(usual).changedSince(shown));

  struct Case {
    std::string change;
    std::function<void(Canvas&)> drawing;
    std::array<float, 4> edges;
  };
  // Each expected area, as left, top, right and bottom, covers both the old and the new place. A
  // square moved from y = 0 to y = 5 gives 0 to 15, without the unmoved square of the same call.
  // Leaving out the picture brings the shaded one forward in the list, but does not count it as
  // changed.
  const std::vector<Case> cases = {
      {"one square of a call moved",
       [&](Canvas& canvas) {
         scene(canvas, {50, 5}, {10, 10}, kWhite);
       },
       {50, 0, 60, 15}},
      {"one square tinted",
       [&](Canvas& canvas) {
         scene(canvas, {50, 0}, {10, 10}, Color::rgb(0xff0000));
       },
       {50, 0, 60, 10}},
      {"the picture moved",
       [&](Canvas& canvas) {
         scene(canvas, {50, 0}, {15, 10}, kWhite);
       },
       {10, 10, 35, 30}},
      {"other parameters",
       [&](Canvas& canvas) {
         strength[0] = 0.6F;
         usual(canvas);
         strength[0] = 0.5F;
       },
       {40, 40, 60, 60}},
      {"a square more",
       [&](Canvas& canvas) {
         usual(canvas);
         canvas.fillRect({70, 70, 10, 10});
       },
       {70, 70, 80, 80}},
      {"the picture left out",
       [&](Canvas& canvas) {
         canvas.fillRect({0, 0, 10, 10});
         canvas.fillRect({50, 0, 10, 10});
         canvas.drawShaded(wash, std::array{Uniform{"u_strength", strength}}, *picture, {40, 40, 20, 20},
                           {0, 0, 20, 20});
       },
       {10, 10, 30, 30}},
  };
  for (const auto& [change, drawing, edges] : cases) {
    const auto changed = record(drawing).changedSince(shown);
    ASSERT_TRUE(changed) << change;
    EXPECT_THAT((std::array{changed->left, changed->top, changed->right, changed->bottom}),
                testing::ElementsAreArray(edges))
        << change;
  }

  // Where a picture has new pixels, all that draws it has changed.
  picture->write(0, 0, Bitmap(1, 1, kRed));
  // The places have not moved, but both users of the picture count: 10 to 30 and 40 to 60 join
  // into one rectangle, with the gap between them.
  const auto changed = record(usual).changedSince(shown);
  ASSERT_TRUE(changed);
  EXPECT_THAT((std::array{changed->left, changed->top, changed->right, changed->bottom}),
              testing::ElementsAre(10, 10, 60, 60));
}

TEST_F(RenderTest, EachShadedPresentationGetsItsOwnParameters) {
  // The source box below runs from -1 to 1 and reaches the shader as it is, so the disc fills the
  // 40 by 40 square and the corner at (2, 2) stays clear.
  const Shader disc{
      "uniform vec3 u_ink; void main() { gl_FragColor = vec4(u_ink, 1.0) * step(dot(v_uv, v_uv), 1.0); }"};
  for (const auto& colour : {std::array{1.0F, 0.0F, 0.0F}, std::array{0.0F, 1.0F, 0.0F}}) {
    // The colour is copied, since the drawing runs at the screenshot, after the loop and its list
    // are gone.
    const auto routine = [&, colour](Canvas& canvas) {
      canvas.drawShaded(disc, std::array{Uniform{"u_ink", colour}}, *texture, {0, 0, 40, 40}, {-1, -1, 2, 2});
    };
    stage.add<Drawing>(routine).setX(colour[1] * 40);
  }
  const Bitmap frame = host.screenshot();
  EXPECT_EQ(frame.at(20, 20), kRed);
  EXPECT_EQ(frame.at(60, 20), kGreen);
  EXPECT_EQ(frame.at(2, 2), kDark);
}

TEST_F(RenderTest, AFlushKeepsQueuedTexelsFromALaterWrite) {
  const auto atlas = std::make_shared<DynamicTexture>(20, 20);
  stage.add<Drawing>([atlas](Canvas& canvas) {
    for (const Pixel pixel : {kRed, kGreen}) {
      // Both squares use the same texels of one texture within one frame. Flushing before the
      // write sends the queued red square off first; otherwise both would show green.
      canvas.flush();
      atlas->write(5, 5, Bitmap(10, 10, pixel));
      canvas.drawTexture(*atlas, {0, 0, 10, 10}, {5, 5, 10, 10});
      canvas.translate({10, 0});
    }
  });
  const Bitmap frame = host.screenshot();
  EXPECT_EQ(frame.at(5, 5), kRed);
  EXPECT_EQ(frame.at(15, 5), kGreen);
}

TEST_F(RenderTest, TextIsRasterisedForTheWindowNotStretched) {
  stage.newNativeText("Break 台球", 12).setPosition(100, 50);
  const Bitmap enlarged = host.screenshot({600, 300});

  Host native(files, {.viewSize = {600, 300}});
  // The window is three times the view, so size and position are tripled: 12 becomes 36. The
  // frames must match pixel for pixel.
  native.display().newStage2D().newNativeText("Break 台球", 36).setPosition(300, 150);
  // Two empty frames would be equal too, so there has to be text in it.
  EXPECT_GT(ink(enlarged), 1000);
  EXPECT_TRUE(native.screenshot() == enlarged);
}

TEST_F(RenderTest, TextSurvivesTheAtlasFillingUpInMidFrame) {
  stage.newNativeText("early", 20).setPosition(100, 50);
  const Bitmap before = host.screenshot();
  // Each size needs a glyph of its own, 56 large ones in all. They stand far to the right of the
  // view, so the picture must not change.
  for (int size = 200; size < 256; ++size) stage.newNativeText("W", size).setPosition(1000, 0);
  EXPECT_TRUE(host.screenshot() == before);
  // First the small text was drawn before the large glyphs, now it comes after them; it has to
  // survive in either order.
  stage.children().front().bringToFront();
  EXPECT_TRUE(host.screenshot() == before);
}

TEST_F(RenderTest, AWindowOfAnotherShapeIsLetterboxed) {
  addBox(stage, {-500, -500, 1000, 1000});
  // The view of 200 by 100 fits twice, as 400 by 200, which leaves bars of 50 above and below. The
  // box is far larger than the view but must not spill into them.
  const Bitmap frame = host.screenshot({400, 300});
  EXPECT_EQ(around(frame, 200, 50, 1), (Corners{kDark, kDark, kLit, kLit}));
  EXPECT_EQ(ink(frame), 400 * 200);
}

TEST_F(RenderTest, TwoThousandSpritesOfOneSheetAreOneDrawCall) {
  const auto sheet = quartersSheet();
  // Frame, place, angle and opacity differ from sprite to sprite, and none of them may split the
  // batch. Two triangles for each make 4000.
  for (int i = 0; i < 2000; ++i) {
    stage.add<Sprite>(host.root(), sheet, i % 2 == 0 ? "red" : "all")
        .setPosition(i % 200, i % 97)
        .setRotation(i)
        .setAlpha(0.5);
  }
  (void)host.screenshot();
  EXPECT_EQ(host.frameStats().drawCalls, 1);
  EXPECT_GE(host.frameStats().triangles, 4000);
}

TEST_F(RenderTest, TwoHostsDrawInTurnAndEndApart) {
  device.ship("a.png", quarters().encodePng());
  stage.newImage("res://a.png").setPosition(20, 20);
  auto other = std::make_unique<Host>(files);
  // A scale of -1 mirrors both ways, so this host shows white where the other shows red and a
  // mix-up would be seen.
  other->display().newStage2D().newImage("res://a.png").setPosition(20, 20).setScale(-1);

  EXPECT_EQ(host.screenshot().at(15, 15), kRed);
  EXPECT_EQ(other->screenshot().at(15, 15), kLit);
  // Ending one host must leave the other able to draw.
  other.reset();
  EXPECT_EQ(host.screenshot().at(15, 15), kRed);
}

}  // namespace
}  // namespace kivo
