/*
 * Plays keyframe tables parsed from JSON on real nodes and checks poses, sounds and end callbacks
 * after exact numbers of ticks. A player joins an engine, an agent, a table and a lookup from
 * symbol names to nodes; its playing position then moves with the ticks. The tick counts rest on
 * one rule: the first tick shows keyframe 0, and each later one adds 0.016 s times the fps, which
 * is 30 unless the table says otherwise. The last tests cover the parser and the shipped tables.
 */
#include <filesystem>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/framework/keyframes/action.h"
#include "samples.h"
#include "support/engine_rig.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view kMenu = R"({
  "showing": true,
  "up": [
    {"symbol": "layer", "position": {"0": [480, 840], "6": [480, 300], "8": [480, 335], "10": [480, 320]}},
    {"symbol": "mask", "setAlpha": {"0": 0, "10": 100}}
  ],
  "down": [{"symbol": ["layer", "mask"], "hide": 2}]
})";

class ActionTest : public testing::Test {
 protected:
  ActionTest() {
    rig_.engine.soundCue.add([this](const std::string& name, double volume) { sounds_.emplace_back(name, volume); });
  }

  // Parses the table anew on each call, so two players made from the same text share nodes but not
  // the table.
  Action player(std::string_view json) {
    return {rig_.engine, screen_, parseKeyframeTable(json, "test"), symbolsOf({{"layer", layer_}, {"mask", mask_}})};
  }

  support::EngineRig rig_;
  base::Agent screen_ = rig_.host.root().child();
  Node layer_ = rig_.stage.newNode();
  Node mask_ = rig_.stage.newNode();
  std::vector<std::pair<std::string, double>> sounds_;
  int passes_ = 0;
  std::function<void()> countPass_ = [this] { ++passes_; };
};

TEST_F(ActionTest, InterpolatesOnTheFixedClockWithoutAHandleBeingKept) {
  // The handle is a temporary that is gone after this statement, yet the action plays to its end.
  player(kMenu).playAction("up", countPass_);
  EXPECT_EQ(layer_.y(), 0);
  rig_.tick(4);
  // Four ticks make three steps of 0.48 keyframes, so 1.44; y falls by 90 per keyframe from 840,
  // giving 840 - 129.6 = 710.4.
  EXPECT_NEAR(layer_.y(), 710.4, 1e-9);
  rig_.tick(7);
  EXPECT_NEAR(mask_.alpha(), 0.48, 1e-9);
  rig_.tick(10);
  // After 21 of 22 ticks the position is 44 - 23 = 21 ticks' worth short of nothing but one step:
  // 20 x 0.48 = 9.6 here for the first 21, while the last key is at 10.
  EXPECT_EQ(passes_, 0);
  rig_.tick();
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(layer_.position(), (Vec2{480, 320}));
  EXPECT_EQ(mask_.alpha(), 1);
}

TEST_F(ActionTest, LeavesANodeAloneBeforeAPropertysFirstKey) {
  player(
      R"({"fps": 16, "actions": [{"symbol": "layer", "delay": 9, "show": 0, "scale": [50, 200], "rotation": [1, 90]}]})")
      .playAction();
  // At 16 fps a step is 0.256 keyframes: 35 steps reach 8.96, just short of the delay of 9, and
  // the next tick reaches 9.216.
  rig_.tick(36);
  EXPECT_FALSE(layer_.visible());
  EXPECT_EQ(layer_.scale(), (Vec2{1, 1}));
  rig_.tick();
  EXPECT_TRUE(layer_.visible());
  EXPECT_EQ(layer_.scale(), (Vec2{0.5, 2}));
  // The pair means whole turns and degrees: one turn and 90 degrees are 2.5 pi. Scale is given in
  // percent.
  EXPECT_DOUBLE_EQ(layer_.rotation(), 2.5 * std::numbers::pi);
}

TEST_F(ActionTest, EachPassFiresOnlyTheLatestPointKeyReached) {
  // At 140 fps a step covers 2.24 keyframes, so each pass takes two ticks, at 0 and past 2. The
  // jump over key 1 drops "skipped", and of hide and show the later one wins. A sound without a
  // volume gets 100.
  const Action action = player(R"({"isReplay": true, "fps": 140, "actions": [
    {"symbol": "layer", "hide": 1, "show": 2, "audioPlay": {"0": "a", "1": "skipped", "2": ["b", 0.2]}}]})");
  action.playAction("actions", [&] {
    EXPECT_TRUE(layer_.visible());
    // Removing the player from its own callback stops the replay, so the remaining ticks add no
    // sounds.
    if (++passes_ == 2) action.remove();
  });
  rig_.tick(10);
  EXPECT_THAT(sounds_, ElementsAre(Pair("a", 100), Pair("b", 0.2), Pair("a", 100), Pair("b", 0.2)));
}

TEST_F(ActionTest, ANewActionReplacesTheOldAndThePlayerPausesAndEndsWithItsAgent) {
  const Action action = player(kMenu);
  // Replaced before it could finish, so its callback must not run.
  action.playAction("down", [] { ADD_FAILURE(); });
  action.playAction("up", [&] { action.playAction("down", countPass_); });
  // Applies the first frame of "up" right away; that is where y = 840 comes from, since the paused
  // player does not move.
  action.pose("up");
  action.pause();
  rig_.tick(60);
  EXPECT_EQ(layer_.y(), 840);
  action.resume();
  rig_.tick(60);
  EXPECT_EQ(passes_, 1);
  EXPECT_FALSE(layer_.visible() || mask_.visible() || action.playing());

  action.playAction("up", countPass_);
  screen_.remove();
  rig_.tick(60);
  // Playing on a removed agent is accepted but never reaches the callback.
  action.playAction("up", countPass_);
  EXPECT_EQ(passes_, 1);
}

TEST_F(ActionTest, AMissingSymbolDoesNotHoldTheActionOpen) {
  // Without a node for its symbol the track is ignored, so its key at 900 does not lengthen the
  // action.
  player(R"({"actions": [{"symbol": "ghost", "hide": 900}]})").playAction("actions", countPass_);
  rig_.tick();
  EXPECT_EQ(passes_, 1);
}

TEST_F(ActionTest, AScissorClipsInTheNodesSpaceAndIsAddedOnce) {
  layer_.setPosition(100, 100);
  player(R"({"isReplay": true, "showing": true, "actions": [{"symbol": "layer", "scissor": [0, 0, 10, 10]}]})")
      .playAction();
  rig_.tick();
  EXPECT_TRUE(layer_.unclipped({5, 5}));
  EXPECT_FALSE(layer_.unclipped({15, 5}));
  // The action replays on and on; if a later pass added the scissor again, the point at 15 would
  // be clipped once more.
  layer_.clearClips();
  rig_.tick(3);
  EXPECT_TRUE(layer_.unclipped({15, 5}));
}

TEST_F(ActionTest, AnActSpriteIsSharedWhileItsAgentLivesAndMadeAnewAfter) {
  rig_.store("fx.png", Bitmap(16, 16).encodePng());
  rig_.store("fx.plist", samples::sheetPlist({{"spin_1.png"}, {.name = "spin_2.png", .sourceSize = "{16,16}"}}));
  constexpr std::string_view kTable =
      R"({"plist": "data://fx.plist", "actions": [{"symbol": "layer", "fps": 10, "act": "spin", "show": 5}]})";
  const auto expectPlays = [this](const Action& action) {
    action.playAction();
    ASSERT_EQ(layer_.children().size(), 1);
    // At 10 fps a step is 0.16 keyframes. Key 5 is reached on tick 33 (32 x 0.16 = 5.12), so tick
    // 35 shows the first picture, 8 wide, and ten ticks later the second, 16 wide.
    rig_.tick(35);
    EXPECT_EQ(layer_.children()[0].size().width, 8);
    rig_.tick(10);
    EXPECT_EQ(layer_.children()[0].size().width, 16);
  };
  const Action first = player(kTable);
  expectPlays(first);
  expectPlays(player(kTable));
  // Takes the shared sprite away with the first player; the next one must make its own, and the
  // layer still ends up with one child.
  first.remove();
  expectPlays(player(kTable));
}

TEST_F(ActionTest, PatchingACopyLeavesTheLoadedTableAlone) {
  KeyframeTable copy = parseKeyframeTable(kMenu, "menu");
  const auto loaded = std::make_shared<const KeyframeTable>(copy);
  // The JSON entry names both layer and mask, but the patch goes to the mask's track alone, so the
  // sound is heard once.
  copy.track("down", "mask").audioPlay[0] = {"patched", 0.5};
  const SymbolLookup symbols = symbolsOf({{"layer", layer_}, {"mask", mask_}});
  Action(rig_.engine, screen_, loaded, symbols).playAction("down");
  Action(rig_.engine, screen_, copy, symbols).playAction("down");
  rig_.tick(10);
  EXPECT_THAT(sounds_, ElementsAre(Pair("patched", 0.5)));
}

TEST(KeyframeTable, NamesThePlaceOfAMistake) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("alpha": 5)", "alpha: no such property"},
      {R"("position": {"0": 5})", "position: a pair was expected"},
      {R"("x": {"1.5": 5})", "x: a frame is a whole number from 0"},
      {R"("x": {"1, 2": 5, "2": 6})", "x: a frame has two keys"},
      {R"("fps": 0)", "fps must be above 0"},
  };
  for (const auto& example : cases) {
    const std::string json = R"({"up": [{"symbol": "mask", )" + example.first + "}]}";
    EXPECT_EQ(samples::errorOf([&] { (void)parseKeyframeTable(json, "menu"); }), "menu: up: mask: " + example.second);
  }
  samples::expectSurvivesMangling(std::string(kMenu),
                                  [](const std::string& file) { (void)parseKeyframeTable(file, "menu"); });
}

TEST(KeyframeTable, EveryShippedTableLoadsByItsName) {
  namespace fs = std::filesystem;
  support::EngineRig rig;
  const fs::path assets = support::sourceDir() / "assets";
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(assets)) {
    const std::string name = file.path().lexically_relative(assets).replace_extension().string();
    // Names are relative to the assets folder and have no extension, the form in which the engine
    // is asked for a table.
    if (file.path().extension() != ".json" || !(name.starts_with("ani/") || name.starts_with("data/action/"))) continue;
    EXPECT_EQ(samples::errorOf([&] { EXPECT_FALSE(rig.engine.keyframes(name)->actions.empty()) << name; }),
              "(no error)");
  }
}

}  // namespace
}  // namespace kivo
