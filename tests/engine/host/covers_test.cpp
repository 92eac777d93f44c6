#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/render/glyph_cache.h"
#include "host_fixture.h"

namespace kivo {
namespace {

/// Lists the textures that it is asked to draw with.
struct TextureList final : RenderDevice {
  // Gets one call for each batch, not for each piece, so both lists have one entry per batch. A
  // plain fill is noted as a null texture.
  void draw(const Material& material, std::span<const Vertex> triangles) override {
    textures.push_back(material.texture);
    vertices.push_back(triangles.size());
  }
  std::vector<const Texture*> textures;
  std::vector<std::size_t> vertices;
};

TEST(CoversTest, APieceIsLeftOutOnlyWhenWhatIsDrawnAfterItLeavesNothingOfItToSee) {
  GlyphCache glyphs;
  const auto behind = std::make_shared<DynamicTexture>(quarters());
  const auto opaque = std::make_shared<DynamicTexture>(Bitmap(20, 20, kRed));
  auto clear = Bitmap(20, 20, kRed);
  // One clear texel is enough to make the whole picture count as see-through.
  clear.at(19, 19) = {};
  const auto seeThrough = std::make_shared<DynamicTexture>(clear);
  const Shader wash{"void main() { gl_FragColor = v_color; }"};

  struct Case {
    std::string name;
    Box behind;
    std::function<void(Canvas&)> cover;
    bool hidden;
  };
  const Box whole{0, 0, 100, 100};
  const Box middle{10, 10, 20, 20};
  const std::vector<Case> cases = {
      {"an opaque colour", middle, [&](Canvas& canvas) { canvas.fillRect(whole); }, true},
      {"an opaque picture", middle,
       [&](Canvas& canvas) {
         canvas.drawTexture(*opaque, whole, {0, 0, 20, 20});
       },
       true},
      {"one that reaches past the edges",
       {-30, -30, 50, 50},
       [&](Canvas& canvas) {
         // The piece behind starts at -30, outside the view, where this cover does not reach. Only
         // the part inside the 100 by 100 view has to be covered.
         canvas.fillRect({0, 0, 150, 150});
       },
       true},
      {"one clipped to a box", middle,
       [&](Canvas& canvas) {
         // The clip leaves 5 to 85 of the cover each way, which still takes in the piece at 10 to
         // 30.
         canvas.clip({5, 5, 80, 80});
         canvas.fillRect(whole);
       },
       true},
      {"a faint colour", middle,
       [&](Canvas& canvas) {
         canvas.tint(Color{1, 1, 1, 0.99});
         canvas.fillRect(whole);
       },
       false},
      {"a picture with one clear texel", middle,
       [&](Canvas& canvas) {
         // Stretched to 100 pixels, the clear texel lands at 95 to 100, far from the piece at 10
         // to 30. The piece is kept all the same: the picture is judged as a whole, not by the
         // part that lies over it.
         canvas.drawTexture(*seeThrough, whole, {0, 0, 20, 20});
       },
       false},
      {"added light", middle,
       [&](Canvas& canvas) {
         canvas.setBlend(kAdditiveBlend);
         canvas.fillRect(whole);
       },
       false},
      {"a shader", middle,
       [&](Canvas& canvas) {
         canvas.drawShaded(wash, {}, *opaque, whole, {0, 0, 1, 1});
       },
       false},
      {"a turned one", middle,
       [&](Canvas& canvas) {
         // The turned box does cover the piece, but the piece is still expected to be drawn: a
         // slanted cover does not count, which costs a draw and never loses a pixel.
         canvas.rotate(0.01);
         canvas.fillRect({-50, -50, 200, 200});
       },
       false},
      {"one that leaves a strip", middle,
       [&](Canvas& canvas) {
         // The cover starts at x = 11 and the piece at 10, so a strip one pixel wide stays in
         // view.
         canvas.fillRect({11, 0, 89, 100});
       },
       false},
  };
  for (const Case& test : cases) {
    TextureList device;
    Canvas canvas(device, glyphs, {100, 100});
    canvas.drawTexture(*behind, test.behind, {0, 0, 20, 20});
    {
      // The scope ends before the last piece is drawn, to keep a cover's clip, tint, blend or turn
      // from reaching it.
      const Canvas::Scope scope(canvas);
      test.cover(canvas);
    }
    // Drawn after the cover, this one shows in every case. The texture is therefore counted once
    // when the first piece was dropped and twice when it was kept.
    canvas.drawTexture(*behind, {70, 70, 20, 20}, {0, 0, 20, 20});
    canvas.flush();
    const auto drawn = std::ranges::count(device.textures, behind.get());
    EXPECT_EQ(drawn, test.hidden ? 1 : 2) << test.name;
  }
}

TEST(CoversTest, WhatIsDrawnBeforeAFlushIsNotHiddenByWhatComesAfterIt) {
  GlyphCache glyphs;
  const auto behind = std::make_shared<DynamicTexture>(quarters());
  TextureList device;
  Canvas canvas(device, glyphs, {100, 100});
  canvas.drawTexture(*behind, {10, 10, 20, 20}, {0, 0, 20, 20});
  canvas.flush();
  // The picture has already gone to the device by now, so even a fill of the whole view cannot
  // take it back.
  canvas.fillRect({0, 0, 100, 100});
  canvas.flush();
  EXPECT_EQ(device.textures, (std::vector<const Texture*>{behind.get(), nullptr}));
}

TEST(CoversTest, PiecesOfOneSheetWithAHiddenOneBetweenThemShareADrawCall) {
  GlyphCache glyphs;
  const auto sheet = std::make_shared<DynamicTexture>(quarters());
  TextureList device;
  Canvas canvas(device, glyphs, {200, 100});
  canvas.drawTexture(*sheet, {0, 0, 20, 20}, {0, 0, 20, 20});
  // This fill lies wholly under the last one and is dropped. Left in, it would part the first
  // sheet piece from the other two.
  canvas.fillRect({100, 20, 10, 10});
  canvas.drawTexture(*sheet, {30, 0, 20, 20}, {0, 0, 20, 20});
  canvas.drawTexture(*sheet, {60, 0, 10, 10}, {0, 0, 20, 20});
  canvas.fillRect({80, 0, 80, 80});
  canvas.flush();
  EXPECT_EQ(device.textures, (std::vector<const Texture*>{sheet.get(), nullptr}));
  // Six vertices make a rectangle: three pieces of the sheet give 18, the one remaining fill 6.
  EXPECT_EQ(device.vertices, (std::vector<std::size_t>{18, 6}));
}

class HiddenPictureTest : public HostTest {
 protected:
  HiddenPictureTest() { device.ship("a.png", quarters().encodePng()); }
};

TEST_F(HiddenPictureTest, APicturePaintedOverIsNotDecodedAndTheFrameLooksTheSame) {
  const Node shown = stage.newImage("res://a.png").setPosition(50, 50);
  const TexturePtr picture = host.resources().texture("res://a.png");
  const Stage dialog = host.display().newStage2D();
  const Color blue = Color::rgb(0x22385c);
  addBox(dialog, {0, 0, 120, 100}, blue);
  const Bitmap covered = host.screenshot();
  // The frame was drawn with the picture in the scene, yet nothing needed its pixels.
  EXPECT_FALSE(picture->isLoaded());
  shown.setVisible(false);
  EXPECT_TRUE(host.screenshot() == covered);
  shown.setVisible(true);

  // Half of it in view.
  shown.setX(120);
  const Bitmap half = host.screenshot();
  EXPECT_TRUE(picture->isLoaded());
  EXPECT_EQ(half.at(125, 45), kGreen);
  EXPECT_THAT(half.at(115, 45), Looks(0x22, 0x38, 0x5c));

  host.display().removeStage(dialog);
  EXPECT_EQ(host.screenshot().at(115, 45), kRed);
}

}  // namespace
}  // namespace kivo
