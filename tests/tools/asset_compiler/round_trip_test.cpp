// What the compiler writes, read back by the engine.

#include <numbers>

#include <gmock/gmock.h>

#include "engine/framework/engine.h"
#include "engine/host/bitmap.h"
#include "engine/host/files.h"
#include "engine/host/host.h"
#include "engine/ui/ui.h"
#include "workshop.h"

namespace assets {
namespace {

using kivo::Vec2;

struct Game {
  explicit Game(const Workshop& workshop) : files(workshop.path("res"), workshop.path("data")) {}

  // Loads what the compiler made of page.layout, so each test must write a source of that name and
  // build before it calls this.
  kivo::Layout load() { return ui.load("res://page.ccb", host.root()); }

  // A frame runs after the press and another after the release, so the engine meets them one at a
  // time and listeners have been called by the time this returns.
  void tap(Vec2 point) {
    host.input().press(point);
    host.tick();
    host.input().release();
    host.tick();
  }

  // The order of these members matters: each is built from the one before it, and they are
  // destroyed in reverse.
  kivo::Files files;
  kivo::Host host{files, {.viewSize = {960, 640}}};
  kivo::Engine engine{host};
  kivo::Ui ui{engine};
};

// The box of `boxed` replaces the piece's default w and h of 10 with 80 and 40, and its centre is
// 200 + 80/2, 100 + 40/2 = 240,120. `corner` lies 40,20 further on, at 280,140. `item2`, a child
// given at the place of use, counts from the box's top-left corner instead: 200 + 20, 100 + 5.
TEST(RoundTrip, NodesLandWhereTheyWereWritten) {
  const Workshop workshop;
  workshop.write("page.layout", R"(
piece holder w=10 h=10
  node size={w},{h}
    node corner at={w/2},{h/2}
node centred at=100,50 rotate=90 hidden
node pivoted pivot=480,320
  holder boxed box=200,100,80,40
    for i=1..2
      node item{i} at={10*i},5
)");
  workshop.build();
  Game game(workshop);
  const kivo::Layout page = game.load();

  EXPECT_EQ(page.node("centred").position(), (Vec2{100, 50}));
  EXPECT_DOUBLE_EQ(page.node("centred").rotation(), std::numbers::pi / 2);
  EXPECT_FALSE(page.node("centred").visible());
  const std::pair<const char*, Vec2> places[] = {
      {"pivoted", {480, 320}}, {"boxed", {240, 120}}, {"corner", {280, 140}}, {"item2", {220, 105}}};
  for (const auto& [name, place] : places) EXPECT_EQ(page.node(name).localToScreen(), place) << name;
}

TEST(RoundTrip, ButtonsAreEnabledAndAnswerOnTheirFaceButNotItsShadow) {
  const Workshop workshop;
  workshop.write("page.svg", "<svg><define id='face' w='100' h='20' bleed='30'/></svg>");
  workshop.write("page.layout", "button go at=200,200 src=face\nbutton off at=400,200 src=face disabled");
  workshop.build();
  Game game(workshop);
  const kivo::Layout page = game.load();
  std::string taps;
  page.on("go", [&] { taps += "go "; });
  page.on("off", [&] { taps += "off "; });

  // The face reaches 50 to each side of 200,200 and 10 up and down. This tap is 10 below it and
  // still counts, so the touch area is taller than so flat a face.
  game.tap({248, 220});
  EXPECT_EQ(taps, "go ");
  // 5 beyond the face's right edge, where the bleed of 30 still has picture but a tap must do
  // nothing. The next tap hits the middle of the disabled button.
  game.tap({255, 200});
  game.tap({400, 200});
  EXPECT_EQ(taps, "go ");
}

// Draws the same 40 x 20 box in three ways: from a single picture, from a frame of a sheet and
// from a drawing placed directly. Both tiles in plain.png bring a gradient with the id `paint`;
// the picture comes out red only if the second tile is filled from its own.
TEST(RoundTrip, PicturesFramesAndDrawingsCoverTheirBoxes) {
  const Workshop workshop;
  workshop.write("page.svg", R"svg(<svg>
    <define id="tile" w="10" h="10" bleed="8" colour="?">
      <linearGradient id="paint"><stops of="{colour} {colour}"/></linearGradient>
      <rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" fill="url(#paint)"/>
    </define>
    <png name="plain" w="40" h="20" origin="centre"><tile colour="#00f" w="1"/><tile colour="#f00" w="{w}" h="{h}"/></png>
    <sheet w="40" h="20">
      <for i="1..5"><frame name="page_f{i}"><rect width="{w}" height="{h}" fill="{i==4 ? #0f0 : #fff}"/></frame></for>
    </sheet>
  </svg>)svg");
  workshop.write("page.layout", R"(
rect box=0,0,960,640 colour=#000
image src=plain.png box=100,100,40,20
image src=page#f4 box=200,100,40,20
tile colour=#00f at=300,100 size=40,20 anchor=top-left
)");
  workshop.build();
  Game game(workshop);
  game.load();
  kivo::Bitmap shot = game.host.screenshot();

  const kivo::Pixel black{0, 0, 0, 255};
  // The left edge of each box and its colour. The loop looks just inside two opposite corners,
  // then just outside the left and bottom edges, where the black backdrop must show: a bleed that
  // shifted or stretched a picture would be seen there.
  const std::pair<int, kivo::Pixel> boxes[] = {
      {100, {255, 0, 0, 255}}, {200, {0, 255, 0, 255}}, {300, {0, 0, 255, 255}}};
  for (const auto& [left, colour] : boxes) {
    EXPECT_EQ(shot.at(left + 1, 101), colour) << left;
    EXPECT_EQ(shot.at(left + 38, 118), colour) << left;
    EXPECT_EQ(shot.at(left - 2, 110), black) << left;
    EXPECT_EQ(shot.at(left + 20, 121), black) << left;
  }
}

TEST(RoundTrip, TextIsWrappedBetweenWordsAndEachLineCentred) {
  const Workshop workshop;
  workshop.write("styles.svg", "<svg><font name='body' size='20' h='30'><text>{char}</text></font></svg>");
  workshop.write("page.layout", R"(text "Call the \"8\" pocket" at=300,200 wrap=130)");
  workshop.build();
  Game game(workshop);
  game.load();

  using testing::_;
  using testing::DoubleNear;
  using testing::FieldsAre;
  const auto line = [](const char* text, double y) {
    return FieldsAre(text, _, FieldsAre(DoubleNear(300, 1), DoubleNear(y, 1)), _);
  };
  EXPECT_THAT(game.host.visibleTexts(), testing::ElementsAre(line("Call the \"8\"", 185), line("pocket", 215)));
}

}  // namespace
}  // namespace assets
