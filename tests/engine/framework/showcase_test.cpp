// Draws all that the framework can show on one sheet, checks it by its pixels and leaves it in the build folder as
// framework_showcase.png for a person to look at.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/framework/particles/particle_emitter.h"
#include "engine/framework/presentations/cycled_scroll.h"
#include "engine/framework/presentations/progress_bar.h"
#include "engine/framework/presentations/rect.h"
#include "engine/framework/presentations/scale9_sprite.h"
#include "engine/framework/presentations/spot_light.h"
#include "engine/framework/presentations/wheel_progress.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/text/free_text.h"
#include "samples.h"
#include "support/engine_rig.h"

namespace kivo {
namespace {

using namespace presentations;

// The styles take 16 rows of 50, so 800 in height, and 7 columns of 200, which fills the width.
// The exhibits stand below them, in rows centred at 890 and 1140.
constexpr Size kSheet{1400, 1260};
// The same colour as the background that EverythingOnOneSheet lays down. Probes for "nothing drawn
// here" compare with it, so the two must change together.
constexpr Pixel kRoom{0x16, 0x23, 0x3d, 255};
constexpr Pixel kRed{217, 48, 44, 255};
constexpr Pixel kGreen{95, 211, 111, 255};
constexpr Pixel kBlue{53, 182, 242, 255};
constexpr Pixel kBrass{233, 191, 44, 255};

Bitmap paint(int width, int height, const std::function<Pixel(int x, int y)>& pixel) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.at(x, y) = pixel(x, y);
  }
  return picture;
}

/// Red and green over blue and brass, so that any turn or mirror shows.
Pixel quarters(int x, int y, int width, int height) {
  if (y < height / 2) return x < width / 2 ? kRed : kGreen;
  return x < width / 2 ? kBlue : kBrass;
}

// Alpha is scaled together with the colours, so the result is premultiplied. The clamp lets
// callers pass a plain distance to an edge: 16 - r is full up to r = 15 and fades to nothing over
// the last pixel.
Pixel faded(Pixel pixel, double coverage) {
  const auto scaled = [coverage](std::uint8_t c) {
    return static_cast<std::uint8_t>(c * std::clamp(coverage, 0.0, 1.0));
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), scaled(pixel.a)};
}

// The half moves the measure to the pixel's middle. With a side of 98, pixels 48 and 49 are then
// equally far from the centre at 49, and the shape comes out symmetrical.
double fromCentre(int x, int y, int side) { return std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0); }

// Each add method places exhibits and notes what some pixels must be; nothing is compared until
// the whole sheet has been drawn once. exhibit() sets the centre and caption that later expect()
// calls use, so a probe must be noted after its own exhibit and before the next.
class Showcase : public testing::Test {
 protected:
  // The point is in sheet coordinates, already moved by the exhibit's centre; the subject is there
  // for the failure message.
  struct Probe {
    Vec2 at;
    Pixel expected;
    std::string subject;
  };

  TexturePtr texture(const char* name, const Bitmap& picture) {
    return rig_.host.resources().texture(rig_.store(name, picture.encodePng()));
  }

  /// Starts the next exhibit and gives its centre.
  Node exhibit(const char* caption, Vec2 centre) {
    rig_.engine.newFreeText(rig_.stage, caption, "mid16white").setPosition(centre + Vec2{0, 80});
    centre_ = centre;
    caption_ = caption;
    return rig_.stage.newNode().setPosition(centre);
  }

  void expect(Vec2 offset, Pixel pixel) { probes_.push_back({centre_ + offset, pixel, caption_}); }

  // The points lie 8 pixels to each side of the picture's middle, one in each quarter, so a turn,
  // a mirror image or a shift of more than 8 pixels changes at least one colour.
  void expectQuarters(Vec2 offset) {
    expect(offset + Vec2{-8, -8}, kRed);
    expect(offset + Vec2{8, -8}, kGreen);
    expect(offset + Vec2{-8, 8}, kBlue);
    expect(offset + Vec2{8, 8}, kBrass);
  }

  void addStyles() {
    constexpr Size kCell{200, 50};
    int index = 0;
    for (const auto* table : {&rig_.engine.textStyles().freeFont(), &rig_.engine.textStyles().btf()}) {
      for (const auto& [name, style] : *table) {
        const int column = index / 16;
        // Cells fill downwards: index 17 is column 1, row 1, centred at (300, 75). The column has
        // to be worked out first, because this line also advances the index.
        const Vec2 centre{(column + 0.5) * kCell.width, (index++ % 16 + 0.5) * kCell.height};
        // Dark lettering would vanish on the dark sheet, so a style below this rough brightness
        // gets a light card behind it.
        if (style.color.r * 0.3 + style.color.g * 0.6 + style.color.b * 0.1 < 0.42) {
          rig_.stage.add<Rect>(Box::anchored(kCell).inset(3).size()).setColor(Color::rgb(0xf7f3e8)).setPosition(centre);
        }
        const FreeText text = newFreeText(rig_.stage, name, style).fit(kCell.width - 16);
        // Texts hang from different sides. Moving each by its anchor times the fitted width keeps
        // it inside its cell, with 8 pixels free at either end.
        text.setPosition(centre + text.presentation()->anchor() * (kCell.width - 16));
      }
    }
    // Guards against a table that came up short. The sum has to follow the tables; the grid has
    // 112 cells for these 111, so a second added style would need a wider sheet.
    EXPECT_EQ(index, 89 + 22);
  }

  void addFrames() {
    // The same 40 x 60 picture, trimmed from the top right of 60 x 100: once upright, once turned clockwise.
    Bitmap pixels(128, 64);
    pixels.paste(paint(40, 60, [](int x, int y) { return quarters(x, y, 40, 60); }), 2, 2);
    // Pixel (x, y) of the turned picture comes from (y, 59 - x) of the upright one: its top left
    // corner shows the old bottom left one, blue, which is a clockwise turn.
    pixels.paste(paint(60, 40, [](int x, int y) { return quarters(y, 59 - x, 40, 60); }), 50, 2);
    rig_.store("frames.png", pixels.encodePng());
    // Both records give the size as shown, though the second picture covers 60 x 40 in the
    // texture. The trimmed part is centred at (40,30) of 60 x 100, which is 10 right of and 20
    // above the middle. The offset counts upwards, so its 20 becomes -20 in the probes.
    const std::string plist = samples::sheetPlist({
        {"upright.png", "{{2,2},{40,60}}", "{{20,0},{40,60}}", "{10,20}", "{60,100}", false},
        {"turned.png", "{{50,2},{40,60}}", "{{20,0},{40,60}}", "{10,20}", "{60,100}", true},
    });
    const Animation& sheet = rig_.engine.animation(rig_.store("frames.plist", plist), {.flag = SheetOptions::kStills});
    const Node place = exhibit("frame: upright, rotated, still", {130, 890});
    for (const double x : {-80.0, 0.0}) {
      const Node sprite = newSpriteWith(place, rig_.host.root(), sheet, x < 0 ? "upright.png" : "turned.png").setX(x);
      sprite.add<Rect>(sprite.size(), false);
      expectQuarters({x + 10, -20});
    }
    // An image made this way is centred on its trimmed part, so its probes carry no offset.
    newImageRectWithAni(place, sheet, "turned.png").setX(80);
    expectQuarters({80, 0});
  }

  void addBars() {
    const TexturePtr picture =
        texture("bar.png", paint(120, 120, [](int x, int y) { return quarters(x, y, 120, 120); }));
    const Node place = exhibit("bars at 75 %", {390, 890});
    // The bar is 120 wide around x = -30, so it starts at -90; three quarters are 90 pixels and
    // end at 0. The probes stand 2 pixels to either side of that end.
    const auto plain = place.add<ProgressBar>(ProgressBar::Options{.length = 200, .size = {120, 24}});
    plain->setPercent(0.75);
    plain.setColor(Color::rgb(0xe9bf2c)).setPosition(-30, -40);
    expect({-2, -40}, kBrass);
    expect({2, -40}, kRoom);

    // The fill uncovers the picture and does not squeeze it: the seam between red and green stays
    // at -30, where squeezing into 90 pixels would move it to -45.
    place.add<ProgressBar>(ProgressBar::Options{.value = 0.75, .size = {120, 24}, .texture = picture}).setX(-30);
    expect({-33, 0}, kRed);
    expect({-27, 0}, kGreen);
    expect({3, 0}, kRoom);

    const ProgressBar::Options upward{
        .value = 0.75, .size = {24, 120}, .growth = ProgressBar::Growth::Upward, .texture = picture};
    // This one grows from its foot at 60 up to -30. The picture's seam stays at 0, and -33 is just
    // past the end.
    place.add<ProgressBar>(upward).setX(70);
    expect({70, 3}, kBlue);
    expect({70, -3}, kRed);
    expect({70, -33}, kRoom);

    // A full bar of no width must draw nothing.
    place.add<ProgressBar>(ProgressBar::Options{.value = 1, .size = {0, 24}, .texture = picture}).setY(40);
    expect({0, 40}, kRoom);
    EXPECT_EQ(samples::errorOf([&] { plain->setLength(0); }), "length of ProgressBar CANNOT be zero!");
  }

  void addNineSlice() {
    // A rounded panel: r is the distance to a central square reaching 8 from the middle, so the
    // corners have a radius of 16. Blue reaches r = 11, and the brass rim outside it is 5 pixels
    // wide.
    const TexturePtr panel = texture("panel.png", paint(48, 48, [](int x, int y) {
                                       const double r = std::hypot(std::max(std::abs(x - 23.5) - 8, 0.0),
                                                                   std::max(std::abs(y - 23.5) - 8, 0.0));
                                       return faded(r > 11 ? kBrass : kBlue, 16 - r);
                                     }));
    // The panel spans -100 to 100 by -55 to 55. Plain stretching would widen the rim to about 21
    // pixels at the sides and 11 at the top and bottom; the blue probes 8 pixels in show that it
    // kept its 5. The first probe falls outside the rounded corner.
    exhibit("nine-slice", {630, 890}).add<Scale9Sprite>(panel, Size{48, 48}, Size{200, 110});
    expect({-99, -54}, kRoom);
    expect({-98, 0}, kBrass);
    expect({-92, 0}, kBlue);
    expect({0, 52}, kBrass);
    expect({0, 47}, kBlue);
  }

  void addClockWipes() {
    const TexturePtr disc =
        texture("disc.png",
                paint(98, 98, [](int x, int y) { return faded(quarters(x, y, 98, 98), 49 - fromCentre(x, y, 98)); }));
    const Node place = exhibit("clock wipe: 0.1, 0.33, 0.6, 0.9, 1, and 0.33 mirrored", {1080, 890});
    double x = -260;
    for (const double value : {0.1, 0.33, 0.6, 0.9, 1.0}) {
      place.add<WheelProgress>(disc, 98, value).setScale(49).setX(x);
      // Each pair lies 0.02 of a turn to either side of one of the values 0.1, 0.33, 0.6 and 0.9,
      // so an edge slightly out of place is noticed.
      for (const double turn : {0.08, 0.12, 0.31, 0.35, 0.58, 0.62, 0.88, 0.92}) {
        // The hand starts straight up and turns clockwise; 40 pixels stay inside the disc's radius
        // of 49. A turn of 0.31 points to about (37, 15), at the lower right.
        const Vec2 hand = Transform::placing({}, {1, 1}, turn * 2 * std::numbers::pi).apply({0, -40});
        // The two comparisons act as coordinates in a 2 x 2 picture and pick the quarter that the
        // hand points into. For 0.31 that is brass on a wipe of 0.33, and bare background on one
        // of 0.1.
        expect(hand + Vec2{x, 0}, turn < value ? quarters(hand.x > 0, hand.y > 0, 2, 2) : kRoom);
      }
      x += 104;
    }
    // The negative width mirrors both the picture and the wipe, so the filled part is on the left
    // and shows green, the upper right quarter, there.
    place.add<WheelProgress>(disc, 98, 0.33).setScale(-49, 49).setX(x);
    expect({x - 20, -20}, kGreen);
    expect({x + 20, -20}, kRoom);
  }

  void addParticles() {
    // Called for the stored file: the emitter options below name it by its address, so this must
    // come first.
    texture("spark.png", paint(30, 30, [](int x, int y) {
              return faded({255, 255, 255, 255}, std::pow(std::max(1 - fromCentre(x, y, 30) / 15, 0.0), 2));
            }));
    const base::Agent agent = rig_.host.root();
    const EmitterOptions options{.texture = "data://spark.png", .preHeat = 5, .attached = true};
    const std::string fountain = rig_.store("fountain.plist", samples::fixture("fountain.plist"));
    newParticleEmitWithPlist(rig_.engine, exhibit("ballistic", {130, 1140}), agent, fountain, {.preHeat = 5}).setY(40);

    ParticleDefinition swirl{.maxParticles = 300,
                             .lifespan = {2},
                             .angle = {0, 180},
                             .startColor = Color::rgb(0x35b6f2),
                             .startSize = {28},
                             .finishSize = {14},
                             .speed = {70, 10},
                             .radialAcceleration = {-80},
                             .tangentialAcceleration = {25},
                             .blendFuncSource = 1,
                             .blendFuncDestination = 1};
    // Pulls towards the source and across it change direction as a particle moves, so its path is
    // not the parabola of a constant pull.
    ParticleEmitter(rig_.engine, exhibit("integrated", {370, 1140}), agent, swirl, options).setY(-20);

    const ParticleDefinition spiral{.maxParticles = 200,
                                    .emitterType = ParticleDefinition::Type::Radial,
                                    .lifespan = {2},
                                    .startColor = Color::rgb(0x5fd36f),
                                    .finishColor = Color::rgb(0xffd95a),
                                    .startSize = {22},
                                    .finishSize = {10},
                                    .maxRadius = {80},
                                    .rotatePerSecond = {540},
                                    .blendFuncSource = 770,
                                    .blendFuncDestination = 771};
    ParticleEmitter(rig_.engine, exhibit("radial", {600, 1140}), agent, spiral, options).setY(-20);

    const ParticleDefinition squares{.maxParticles = 8,
                                     .lifespan = {2},
                                     .angle = {90},
                                     .startColor = Color::rgb(0xd9302c, 0),
                                     .finishColor = Color::rgb(0xd9302c),
                                     .startSize = {14},
                                     .finishSize = {14},
                                     .rotationEnd = {180},
                                     .speed = {70},
                                     .blendFuncSource = 770,
                                     .blendFuncDestination = 771};
    // These options leave the texture out, so the particles are drawn without a picture.
    ParticleEmitter(rig_.engine, exhibit("no texture", {760, 1140}), agent, squares, {.preHeat = 5}).setY(50);
  }

  void addScrollAndText() {
    const TexturePtr tile = texture("tile.png", paint(40, 40, [](int x, int y) { return quarters(x, y, 40, 40); }));
    exhibit("scroll", {900, 1140}).add<CycledScroll>(rig_.host.root(), tile, Size{120, 120}, Vec2{20, 0});
    // Without movement these points would be red and brass. After the ticks made before the
    // screenshot, the pattern of 40 pixels has moved by half its width, which swaps left and
    // right. Changing the number of ticks can break these probes.
    expect({-50, -50}, kGreen);
    expect({50, 50}, kBlue);

    const Node place = exhibit("markup, fallback face, wrapping", {1190, 1140});
    // The first part does not go through markup(), so its bar is shown as typed. These texts have
    // no probes and are there to be looked at.
    rig_.engine.newFreeText(place, "Guest|c1042" + markup("|cffffd95a won 12,450 |cff35b6f2台球"), "mid22white")
        .setY(-90);
    rig_.engine.newFreeText(place, "To PLAY, pull the cue back and let go. You have 30 seconds a turn.", "mid20white")
        .wrap(300)
        .setY(-30);
    rig_.engine.newFreeText(place, "Turned and scaled", "mid36yellow1").setRotation(-0.1).setY(35);
  }

  // The view has the sheet's size, so a pixel of the screenshot is a point of the stage.
  support::EngineRig rig_{{.viewSize = kSheet}};
  Vec2 centre_;
  std::string caption_;
  std::vector<Probe> probes_;
};

TEST_F(Showcase, EverythingOnOneSheet) {
  // Goes in first, so that everything added later lies over it.
  rig_.stage.add<Rect>(kSheet).setAnchor(anchor::kTopLeft).setColor(Color::rgb(0x16233d));
  addStyles();
  addFrames();
  addBars();
  addNineSlice();
  addClockWipes();
  addParticles();
  addScrollAndText();
  rig_.tick(60);

  const Bitmap sheet = rig_.host.screenshot();
  // The picture is written before any probe is compared, so it is there to look at when one fails.
  EXPECT_FALSE(base::Disk().replace(support::buildDir() / "framework_showcase.png", sheet.encodePng()));
  const auto at = [&sheet](Vec2 point) { return sheet.at(static_cast<int>(point.x), static_cast<int>(point.y)); };
  for (const Probe& probe : probes_) {
    EXPECT_EQ(at(probe.at), probe.expected) << probe.subject << " at " << probe.at.x << ", " << probe.at.y;
  }
  // Particles scatter, so no exact colour is expected. It is enough that green is over 95 at or
  // near each source, where the background has 35.
  for (const Vec2 source : {Vec2{130, 1170}, Vec2{370, 1120}, Vec2{600, 1120}}) {
    EXPECT_GT(at(source).g, kRoom.g + 60) << "no particles at " << source.x;
  }
}

// The 20 x 20 picture is placed by its top left corner and scaled to 80 x 40, so its middle is
// (140,220) and the hole reaches 32 to the sides and 16 up and down. (165,220) lies in the hole.
// (140,245) is just below the picture and the last point is a far corner; both must be dark as
// well.
TEST_F(Showcase, ASpotLightDarkensAllButItsHole) {
  rig_.stage.add<Rect>(kSheet).setAnchor(anchor::kTopLeft);
  texture("hole.png", paint(20, 20, [](int x, int y) { return fromCentre(x, y, 20) < 8 ? Pixel() : kRoom; }));
  const auto light = newSpotLightStage(rig_.host.display(), "data://hole.png", {100, 200});
  light->setScale({4, 2});
  const Bitmap picture = rig_.host.screenshot();
  EXPECT_EQ(picture.at(165, 220).r, 255);
  EXPECT_EQ(picture.at(140, 245), kRoom);
  EXPECT_EQ(picture.at(1399, 0), kRoom);
}

}  // namespace
}  // namespace kivo
