/*
 * Loads small screens through the Director and checks the order of its callbacks, the lifetime of
 * the screens and their pictures, and recovery after a failed load. The fixture registers a
 * builder per route type, and the builders and signal handlers append to one shared trace that the
 * tests compare as a whole. A load runs at once when nothing else is loading, while the screen it
 * replaces is freed at the end of the frame, so the tests tick before they look for what is gone.
 */
#include "engine/framework/director.h"

#include <gmock/gmock.h>

#include "engine/host/bitmap.h"
#include "engine/host/image.h"
#include "engine/host/resources.h"
#include "samples.h"
#include "support/engine_rig.h"

namespace kivo {
namespace {

using testing::ElementsAre;

// The test supplies the builder's body through whileBuilding; an empty function builds nothing.
struct Menu {
  static constexpr std::string_view kName = "ui.menu";
  std::function<void(const base::Agent&)> whileBuilding;
};

struct Level {
  static constexpr std::string_view kName = "ui.level";
  int number = 0;
};

// Has no builder in the fixture, so loading it must fail.
struct Unknown {
  static constexpr std::string_view kName = "ui.unknown";
};

class DirectorTest : public testing::Test {
 protected:
  // Reads the route in its destructor, so the route it was built from has to live at least as long
  // as the screen.
  struct LevelScreen {
    ~LevelScreen() { trace.push_back(fmt::format("freed {}", route.number)); }

    std::vector<std::string>& trace;
    const Level& route;
  };

  DirectorTest() {
    director_.add<Menu>([](const base::Agent& agent, const Menu& route) {
      if (route.whileBuilding) route.whileBuilding(agent);
    });
    director_.add<Level>([this](const base::Agent&, const Level& route) {
      trace_.push_back(fmt::format("built {} after '{}'", route.number, director_.currentModule()));
      return std::unique_ptr<LevelScreen>(new LevelScreen{trace_, route});
    });
  }

  // Declared before the rig, and so destroyed after it, because a screen that dies with the engine
  // still writes here.
  std::vector<std::string> trace_;
  support::EngineRig rig_;
  Director& director_ = rig_.engine.director();
};

TEST_F(DirectorTest, LeavesEntersAndFreesTheOldScreenAtTheEndOfTheFrame) {
  director_.leavingModule.add([this](std::string_view name, const base::Agent& agent) {
    trace_.push_back(fmt::format("leaving {} {}", name, agent.alive()));
  });
  director_.enteringModule.add([this](std::string_view name) {
    trace_.push_back(fmt::format("entering {} on {} stages", name, rig_.host.display().stages().size()));
  });
  director_.enterModule.add([this](std::string_view name, const base::Agent&) { trace_.emplace_back(name); });

  director_.load(Level{1});
  const base::Agent first = director_.currentRuntimeAgent();
  // The load runs inside a timer of the very screen it replaces. "still inside" comes before
  // "freed 1", so the old screen outlives the callback that is still running.
  first.setTimeout(0, [this] {
    director_.load(Menu{});
    trace_.emplace_back("still inside");
  });
  rig_.tick();
  EXPECT_THAT(trace_,
              ElementsAre("entering ui.level on 0 stages", "built 1 after ''", "ui.level", "leaving ui.level true",
                          "entering ui.menu on 0 stages", "ui.menu", "still inside", "freed 1"));
  EXPECT_FALSE(first.alive());
  EXPECT_TRUE(director_.isCurrent<Menu>());
}

TEST_F(DirectorTest, OfTwoLoadsAskedForWhileLoadingOnlyTheSecondRuns) {
  director_.load(Menu{[this](const base::Agent& agent) {
    EXPECT_EQ(director_.currentRuntimeAgent(), agent);
    // Both requests wait until Menu is built, and the second overwrites the first, so Level 1
    // leaves no trace.
    director_.load(Level{1});
    director_.load(Level{2});
    EXPECT_TRUE(trace_.empty());
  }});
  EXPECT_THAT(trace_, ElementsAre("built 2 after 'ui.menu'"));
}

TEST_F(DirectorTest, TheNextScreenSharesThePicturesOfTheOldOneThatItAsksForAgain) {
  const std::string shared = rig_.store("shared.png", Bitmap(2, 2).encodePng());
  const std::string dropped = rig_.store("dropped.png", Bitmap(4, 4).encodePng());
  std::weak_ptr<Texture> first;
  std::weak_ptr<Texture> left;
  // A screen's pictures are held by the nodes of its stages, which go as soon as it is left.
  director_.load(Menu{[&](const base::Agent&) {
    const Stage stage = rig_.host.display().newStage2D();
    for (const std::string& uri : {shared, dropped}) stage.add<Image>(rig_.host.resources().texture(uri));
    // Only weak pointers are kept here, so that the nodes alone decide how long the textures live.
    first = rig_.host.resources().texture(shared);
    left = rig_.host.resources().texture(dropped);
  }});
  director_.load(Menu{[&](const base::Agent&) {
    const TexturePtr again = rig_.host.resources().texture(shared);
    EXPECT_EQ(again, first.lock());
    rig_.host.display().newStage2D().add<Image>(again);
  }});
  // The old pictures last until the tick; that gap lets the second screen pick up the same shared
  // texture instead of a new one.
  EXPECT_FALSE(left.expired());
  rig_.tick();
  EXPECT_TRUE(left.expired());
  EXPECT_FALSE(first.expired());
}

TEST_F(DirectorTest, RecoversFromAScreenThatFailsToLoad) {
  const Menu broken{[this](const base::Agent& agent) {
    agent.setTimeout(0, [] { ADD_FAILURE() << "a half-built screen ran"; });
    // The failure discards this waiting request along with the half-built screen's timer.
    director_.load(Level{1});
    throw std::runtime_error("no layout");
  }};
  EXPECT_EQ(samples::errorOf([&] { director_.load(broken); }), "no layout");
  rig_.tick();
  director_.load(Level{2});
  // An unregistered route throws before the current screen is given up: no "freed 2" follows in
  // the trace, even after a tick.
  EXPECT_THROW(director_.load(Unknown{}), std::logic_error);
  rig_.tick();
  EXPECT_THAT(trace_, ElementsAre("built 2 after ''"));
}

}  // namespace
}  // namespace kivo
