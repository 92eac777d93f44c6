/*
 * Runs real windows on an X server and checks what they show and which input they report. Scenes
 * are drawn by a windowed Host and compared with a headless drawing, either through the host's own
 * screenshot or through a picture that the X server gives of the window. Input and window changes
 * come from xdotool commands, mostly started by timeouts on the host's root while run() is going.
 * The window's title ties the two sides together, so it must match what the commands search for.
 */
#include "engine/host/platform/window.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <fmt/core.h>

#include "base/disk.h"
#include "base/random.h"
#include "host_fixture.h"
#include "support/paths.h"
#include "support/sanitizers.h"

// SDL's video start-up loads D-Bus, whose global tables are never freed.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }

namespace kivo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;

/// Longer than a frame that only draws and uploads, shorter than one that decodes. Under the sanitizers our own
/// mipmaps take longer than the library's decoding, so there the bound only catches a frame that hangs.
constexpr std::chrono::milliseconds kFrameBound(support::kSanitized ? 1000 : 100);

/// These move the real pointer, so they run only where CTest has given them an X server of their own.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("KIVO_PRIVATE_DISPLAY")) GTEST_SKIP() << "needs a display of its own";
  }

  // The chained command refers to the first window found as %1. A failed ASSERT here returns from
  // this function alone, so the calling test is marked as failed but goes on.
  static void xdotool(std::string_view command) {
    ASSERT_EQ(std::system(fmt::format("xdotool search --name KivoTest {}", command).c_str()), 0);
  }

  /// Its first line.
  static std::string shellOutput(const std::string& command) {
    // unique_ptr skips its deleter for null, so a failed popen() is not passed to pclose().
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
    std::array<char, 256> line{};
    if (!output || fgets(line.data(), line.size(), output.get()) == nullptr) return {};
    std::string text(line.data());
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
  }

  /// What the X server shows of the window titled `title`.
  static Bitmap shownBy(const std::string& title) {
    // The anchors demand the whole title, so that "KivoTest one" is not taken for "KivoTest two".
    // Any failure from here on gives an empty bitmap, which expectSame() then reports as a wrong
    // size.
    const std::string window = shellOutput(fmt::format("xdotool search --name '^{}$'", title));
    if (window.empty()) return {};
    const base::TempDir folder;
    const auto shot = folder.path() / "window.png";
    if (std::system(fmt::format("import -window {} {}", window, shot.string()).c_str()) != 0) return {};
    return Bitmap::decode(base::readFile(shot).value_or("")).value_or(Bitmap());
  }

  /// Pixel for pixel, within a few levels.
  static void expectSame(const Bitmap& shown, const Bitmap& expected) {
    // The sizes must agree before the loops, since both bitmaps are read at the same places. The
    // ASSERT in the loops stops at the first wrong pixel instead of reporting thousands.
    ASSERT_EQ(std::pair(shown.width(), shown.height()), std::pair(expected.width(), expected.height()));
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        const Pixel wanted = expected.at(x, y);
        ASSERT_THAT(shown.at(x, y), Looks(wanted.r, wanted.g, wanted.b)) << x << ", " << y;
      }
    }
  }

  /// The scene as a headless host draws it in a window of that size.
  Bitmap drawnWhole(void (*build)(Host&), Size window) {
    // Keeps the view size of the windowed host, so that only the size of the output differs. The
    // scene comes as a plain function pointer, which a lambda converts to only without captures.
    Host headless(files, {.viewSize = options.viewSize});
    build(headless);
    return headless.screenshot(window);
  }

  static void buildScene(Host& host) {
    host.display().newBgColorStage(Color::rgb(0x22385c));
    const Stage stage = host.display().newStage2D();
    // The clip turns with its node, so its edges do not run along the rows of pixels.
    const Node clipped = stage.newNode().setPosition(60, 50).setRotation(0.3).addClip({-40, -30, 80, 60});
    clipped.add<Sprite>(host.root(), quartersSheet(), "red").setScale(9, 5).setAlpha(0.7);
    stage.add<Image>(quartersSheet()->texture).setPosition(110, 60).setScale(3).setBlend(kAdditiveBlend);
    stage.newNativeText("Break 台球", 28).setPosition(200, 140);
  }

  // Members are built in the order of declaration, and files needs device.
  support::DeviceStorage device;
  Files files{device.package(), device.storage()};
  HostOptions options{.mode = HostMode::Window, .title = "KivoTest", .viewSize = {400, 200}};
};

TEST_F(WindowTest, DrawsWhatAHeadlessHostDraws) {
  const auto picture = [&](HostMode mode) {
    // Each host is gone before the next one is made, as it lives only within this call.
    options.mode = mode;
    Host host(files, options);
    buildScene(host);
    return host.screenshot();
  };
  const Bitmap expected = picture(HostMode::Headless);
  const Bitmap shown = picture(HostMode::Window);
  // Left in the build folder for a person to compare.
  EXPECT_FALSE(base::Disk().replace(support::buildDir() / "scene_headless.png", expected.encodePng()));
  EXPECT_FALSE(base::Disk().replace(support::buildDir() / "scene_window.png", shown.encodePng()));
  ASSERT_EQ(std::pair(shown.width(), shown.height()), std::pair(400, 200));
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const Pixel wanted = expected.at(x, y);
      ASSERT_THAT(shown.at(x, y), Looks(wanted.r, wanted.g, wanted.b)) << x << ", " << y;
    }
  }
}

TEST_F(WindowTest, ShowsTheWholeSceneWhenOnlyWhatChangesIsDrawnAgain) {
  Host host(files, options);
  buildScene(host);
  const Stage stage = host.display().newStage2D();
  const Node moving = stage.add<Image>(quartersSheet()->texture).setScale(2);
  const NodeWith<NativeText> counter = stage.newNativeText("0", 20);
  counter.setPosition(40, 160);
  // The image moves, turns and overlaps the rest of the scene as it goes, so anything left from an
  // earlier place would differ from the whole drawing.
  for (int frame = 0; frame < 12; ++frame) {
    moving.setPosition(30 + frame * 25, 40 + frame * 9).setRotation(frame * 0.2);
    counter->setText(std::to_string(frame * 7));
    // present() returns false while it holds a frame back, so it is called until the frame is
    // shown.
    while (!host.present()) {
    }
  }
  // What the window shows, from the X server, beside the scene drawn whole.
  const Bitmap shown = shownBy(options.title);
  expectSame(shown, host.screenshot());
}

TEST_F(WindowTest, AResizedStillSceneIsShownWholeFromTheFirstFrameAtItsSize) {
  // Grown, then wider and lower, then shrunk: the frame's rows are counted from the bottom, so each of these moves
  // what a frame of the old size would show.
  const std::array<Size, 3> sizes{{{800, 600}, {1000, 420}, {500, 350}}};
  const auto build = [](Host& host) {
    buildScene(host);
    host.display().newStage2D().add<Image>(quartersSheet()->texture).setPosition(300, 80).setScale(2);
  };
  std::vector<Bitmap> expected;
  for (const Size size : sizes) expected.push_back(drawnWhole(build, size));
  Host host(files, options);
  build(host);
  // The last child of the last stage is the image that build() has just added.
  const Node moving = host.display().stages().back().children().back();
  std::vector<Bitmap> shown;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // Each size has a second of its own: the image moves at 0.4 and returns at 0.5, the window is
    // resized at 0.7 and its picture is taken at 1.2. The next size starts its moves at 1.4, after
    // that picture.
    const auto start = static_cast<base::Seconds>(i);
    // Moved there and back first, so that frames are shown in parts before the window is resized.
    host.root().setTimeout(start + 0.4, [&] { moving.setPosition(250, 100); });
    host.root().setTimeout(start + 0.5, [&] { moving.setPosition(300, 80); });
    // The size is copied, because the loop's index is gone by the time the timeout fires.
    host.root().setTimeout(start + 0.7, [size = sizes.at(i)] {
      xdotool(fmt::format("windowmove --sync %1 0 0 windowsize --sync %1 {} {}", size.width, size.height));
    });
    // Long after the one frame that the still scene needs at its new size.
    host.root().setTimeout(start + 1.2, [&] { shown.push_back(shownBy(options.title)); });
  }
  // The last picture is taken at 3.2 seconds and the run ends at 3.5.
  host.root().setTimeout(static_cast<base::Seconds>(sizes.size()) + 0.5, [&] { host.exit(); });
  host.run();

  // A missing picture must stop the test here, since the loop below reads one for each size.
  ASSERT_EQ(shown.size(), sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    SCOPED_TRACE(fmt::format("{} x {}", sizes.at(i).width, sizes.at(i).height));
    EXPECT_FALSE(base::Disk().replace(support::buildDir() / fmt::format("resized_{}.png", i), shown.at(i).encodePng()));
    expectSame(shown.at(i), expected.at(i));
  }
}

TEST_F(WindowTest, CopiesPartsOnlyWhereAGlxContextIsCurrentAndDrawsEitherWay) {
  // Through EGL, the window system's GLX entry points are stubs that must not be called.
  for (const auto& [forceEgl, copiesParts] : {std::pair{"0", true}, std::pair{"1", false}}) {
    SCOPED_TRACE(fmt::format("EGL forced: {}", forceEgl));
    // Set before the window is created, so that SDL can choose its context by it.
    ASSERT_EQ(setenv("SDL_VIDEO_X11_FORCE_EGL", forceEgl, 1), 0);
    {
      // This window has the same title as the host's below, so it is closed by the end of the
      // block, before shownBy() looks for that title.
      Window window(options.title, options.viewSize);
      window.present();
      window.present();
      EXPECT_EQ(window.holdsShownFrame(), copiesParts);
    }
    Host host(files, options);
    buildScene(host);
    const Node moving = host.display().newStage2D().add<Image>(quartersSheet()->texture).setScale(2);
    for (int frame = 0; frame < 6; ++frame) {
      moving.setPosition(30 + frame * 40, 40 + frame * 20);
      while (!host.present()) {
      }
    }
    expectSame(shownBy(options.title), host.screenshot());
  }
  // The environment belongs to the whole process, so the setting would otherwise reach the tests
  // that run after this one.
  unsetenv("SDL_VIDEO_X11_FORCE_EGL");
}

TEST_F(WindowTest, EachWindowDrawsIntoItsOwnFrame) {
  const auto second = [](Host& host) {
    host.display().newBgColorStage(Color::rgb(0x5c2238));
    host.display().newStage2D().add<Image>(quartersSheet()->texture).setPosition(120, 40).setScale(5);
  };
  const std::array<std::string, 2> titles{"KivoTest one", "KivoTest two"};
  const std::array<Bitmap, 2> expected{drawnWhole(buildScene, options.viewSize), drawnWhole(second, options.viewSize)};
  // The title is changed between the two constructions, so each host gets a window that can be
  // found by its own name.
  options.title = titles[0];
  Host one(files, options);
  options.title = titles[1];
  Host two(files, options);
  buildScene(one);
  second(two);
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // Spells out the search because xdotool() would match both titles. At 0 and 500 the windows,
    // each 400 wide, do not cover each other.
    ASSERT_EQ(std::system(
                  fmt::format("xdotool search --name '^{}$' windowmove --sync %1 {} 0", titles.at(i), i * 500).c_str()),
              0);
  }
  // Each shows a change of its own in parts, the first one last.
  const Node moving = one.display().newStage2D().add<Image>(quartersSheet()->texture).setPosition(-100, 0);
  for (int frame = 0; frame < 4; ++frame) {
    // Passes x = 50, 110 and 170, then goes back out of view at -100. The final scene thus equals
    // the one in expected, which has no such image.
    moving.setPosition(frame == 3 ? -100 : 50 + frame * 60, 60);
    while (!two.present()) {
    }
    while (!one.present()) {
    }
  }
  for (std::size_t i = 0; i < titles.size(); ++i) {
    SCOPED_TRACE(titles.at(i));
    expectSame(shownBy(titles.at(i)), expected.at(i));
  }
}

TEST_F(WindowTest, TouchesStayTrueWhenResizedAndFollowThePointerOutside) {
  Host host(files, options);
  std::vector<Vec2> touches;
  host.input().touch.add([&](const TouchReport& report) {
    // The pointer goes to x = 900, outside the 800 wide window, before the button is let go. The
    // Escape that follows ends the run through the key handler.
    if (report.kind == TouchKind::Down) xdotool("mousemove --window %1 900 100 mouseup 1 key --window 0 Escape");
    if (report.kind != TouchKind::Move) touches.push_back(report.position);
  });
  std::string pressed;
  host.input().key.add([&](const KeyReport& report) {
    pressed = report.name;
    host.exit();
  });
  // Sent from a timeout so that the window's loop is already running when the change arrives.
  host.root().setTimeout(0, [] { xdotool("windowmove %1 0 0 windowsize %1 800 600 windowfocus %1"); });
  // The view of 400 x 200 fills 800 x 400 of the window, 100 below its top. The click at y = 50
  // falls in the margin and reports nothing, while the press at (200, 300) becomes (100, 100).
  host.root().setTimeout(
      0.3, [] { xdotool("mousemove --window %1 200 50 click 1 mousemove --window %1 200 300 mousedown 1"); });
  // Ends the run if the expected events do not come, so that the test fails instead of hanging.
  host.root().setTimeout(10, [&] { host.exit(); });
  host.run();

  // The release at (900, 100) becomes (450, 0), so a touch that began inside is still followed
  // beyond the view.
  EXPECT_THAT(touches, ElementsAre(IsAt(100, 100), IsAt(450, 0)));
  EXPECT_EQ(pressed, key::kBack);
}

TEST_F(WindowTest, TheWheelTurnsWhereThePointerIsOnAResizedWindow) {
  Host host(files, options);
  std::vector<WheelReport> turns;
  host.input().wheel.add([&](const WheelReport& report) {
    turns.push_back(report);
    if (turns.size() == 3) host.exit();
  });
  host.root().setTimeout(0, [] { xdotool("windowmove %1 0 0 windowsize %1 800 600 windowfocus %1"); });
  // X reports the wheel as buttons, 4 for up and 5 for down, so the clicks give -1, -1 and 1
  // notches.
  host.root().setTimeout(0.3, [] { xdotool("mousemove --window %1 200 300 click 5 click 5 click 4"); });
  host.root().setTimeout(10, [&] { host.exit(); });
  host.run();

  const auto turn = [](double notches) {
    return AllOf(Field(&WheelReport::position, IsAt(100, 100)), Field(&WheelReport::notches, notches));
  };
  EXPECT_THAT(turns, ElementsAre(turn(-1), turn(-1), turn(1)));
}

TEST_F(WindowTest, ANewScreenIsFirstShownWithItsPictureAndNoFrameWaitsForIt) {
  // Noise, which takes a while to decode.
  Bitmap noise(1024, 1024);
  // A fixed seed gives the same noise, and so the same decoding work, on each run.
  base::Random random(7);
  for (int y = 0; y < noise.height(); ++y) {
    for (int x = 0; x < noise.width(); ++x) {
      const auto value = static_cast<std::uint8_t>(random.between(0, 255));
      noise.at(x, y) = {value, value, value, 255};
    }
  }
  device.store("noise.png", noise.encodePng());
  Host host(files, options);
  EXPECT_TRUE(host.present());

  host.display().clearStages();
  host.display().newStage2D().newImage("data://noise.png").setPosition(200, 100);
  const TexturePtr picture = host.resources().texture("data://noise.png");
  int held = 0;
  for (;;) {
    const auto start = std::chrono::steady_clock::now();
    const bool shown = host.present();
    // Each call is timed, the held ones and the one that shows the screen, so neither may wait for
    // the decoding.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kFrameBound);
    if (shown) break;
    ++held;
  }
  // Without a held frame the picture would have been ready at once, and the loop would have tested
  // nothing.
  EXPECT_GT(held, 0);
  EXPECT_TRUE(picture->isLoaded());
}

TEST_F(WindowTest, TheClockStandsStillWhileMinimised) {
  Host host(files, options);
  std::vector<base::Seconds> times;
  host.paused.add([&] {
    // The time is noted before the command, which blocks for at least 0.3 seconds and then brings
    // the window back. A clock that ran meanwhile would give a later time in the resumed handler.
    times.push_back(host.root().time());
    xdotool("sleep 0.3 windowmap %1");
  });
  host.resumed.add([&] {
    times.push_back(host.root().time());
    host.exit();
  });
  host.root().setTimeout(0.2, [] { xdotool("windowunmap --sync %1"); });
  host.root().setTimeout(10, [&] { host.exit(); });
  host.run();

  ASSERT_EQ(times.size(), 2);
  EXPECT_EQ(times[0], times[1]);
}

}  // namespace
}  // namespace kivo
