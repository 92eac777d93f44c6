/*
 * Checks how frame sheets are loaded, grouped into actions, cached and shown. Most tests store a
 * generated fx.plist beside a blank picture and ask the engine for it, then look at the actions or
 * frames that come back. Action frames are numbers into the sheet's list of frames, so the
 * expected lists depend on how that list is ordered. The tests of the older record and of damaged
 * files call the readers directly.
 */
#include <gmock/gmock.h>

#include "engine/framework/plist.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/sheets/directional_sprite.h"
#include "engine/framework/sheets/frame_record.h"
#include "samples.h"
#include "support/engine_rig.h"

namespace kivo {
namespace {

using samples::errorOf;
using testing::ElementsAre;

class SheetTest : public testing::Test {
 protected:
  // The generated plists have empty metadata and name no picture; fx.png shares its base name with
  // fx.plist.
  SheetTest() { rig_.store("fx.png", Bitmap(32, 32).encodePng()); }

  const Animation& load(std::initializer_list<samples::Frame> frames, const SheetOptions& options = {}) {
    return rig_.engine.animation(rig_.store("fx.plist", samples::sheetPlist(frames)), options);
  }

  support::EngineRig rig_;
};

TEST_F(SheetTest, GroupsFramesByNameInByteOrderAtTheFirstLoadsRate) {
  // The frame list is sorted by name, not kept in file order: a_1_2 is 0, fx_run_10 is 1, fx_run_2
  // is 2, since '1' comes before '2'. So `run` is 1, 2 and plays number 10 before number 2.
  load({{"idle.png"}, {"fx_run_2.png"}, {"fx_run_10.png"}, {"a_1_2.png"}, {"x-ball_red_01b.png"}},
       {.fps = 12, .fpsByAction = {{"idle", 2}}});
  // Another spelling of the same address finds the sheet already loaded, so its 60 has no effect:
  // `run` stays at 1/12 of a second and `idle` at its own 1/2.
  const auto& actions = rig_.engine.animation("data://./fx.plist", {.fps = 60}).sheet()->actions;
  EXPECT_THAT(actions.at("run").frames, ElementsAre(1, 2));
  EXPECT_TRUE(actions.contains("a_1") && actions.contains("ball_red"));
  EXPECT_FALSE(actions.contains("fx_run_10.png"));
  EXPECT_EQ(actions.at("run").secondsPerFrame, 1.0 / 12);
  EXPECT_EQ(actions.at("idle").secondsPerFrame, 0.5);

  // The stills of the same sheet: one frame each, under its full name.
  const auto& stills = rig_.engine.animation("data://fx.plist", {.flag = SheetOptions::kStills}).sheet()->actions;
  EXPECT_EQ(stills.size(), 5U);
  EXPECT_THAT(stills.at("fx_run_10.png").frames, ElementsAre(1));
  EXPECT_FALSE(stills.contains("run"));
  // A flag that selects neither grouping gives a sheet without actions, not an error.
  EXPECT_TRUE(rig_.engine.animation("data://fx.plist", {.flag = 2}).sheet()->actions.empty());
}

TEST_F(SheetTest, ReadsAFileOnceWhateverTheFlagsAndEachFlagsFirstRequestSetsItsRates) {
  int reads = 0;
  // The trace has to be in place before the first load, or that read would go uncounted.
  rig_.files.addTrace([&reads](std::string_view line) { reads += line.ends_with("fx.plist") ? 1 : 0; });
  const Animation& stills =
      load({{"fx_run_1.png"}, {"fx_run_2.png", "{{8,0},{8,8}}"}}, {.flag = SheetOptions::kStills});
  const Animation& animations = rig_.engine.animation("data://fx.plist", {.fps = 12});
  // Equal addresses show that the same object is returned, not an equal copy. The grouped sheet
  // takes its rate from the request for 12, although the stills were loaded earlier.
  EXPECT_EQ(&rig_.engine.animation("data://./fx.plist", {.fps = 60}), &animations);
  EXPECT_EQ(&rig_.engine.animation("data://fx.plist", {.flag = SheetOptions::kStills, .fps = 60}), &stills);
  EXPECT_TRUE(rig_.engine.animation("data://fx.plist", {.flag = 2}).sheet()->actions.empty());
  EXPECT_EQ(reads, 1);

  EXPECT_EQ(animations.sheet()->actions.at("run").secondsPerFrame, 1.0 / 12);
  EXPECT_THAT(animations.sheet()->actions.at("run").frames, ElementsAre(0, 1));
  EXPECT_EQ(stills.sheet()->actions.size(), 2U);
  EXPECT_EQ(animations.sheet()->texture, stills.sheet()->texture);
  EXPECT_EQ(animations.frame("fx_run_2.png").source, Box::fromEdges(8, 0, 16, 8));
}

TEST_F(SheetTest, GivenListsReplaceTheGroups) {
  EXPECT_EQ(errorOf([&] { load({{"a.png"}}, {.array = {{"walk", {"c.png"}}}}); }), "Can not find action: c.png");
  // b.png was not in the first file, so this load works only if the failed one left nothing
  // behind. The list's own order is kept, giving 1, 0; an empty list makes no action, and no
  // groups are formed from the names.
  const auto& actions =
      load({{"a.png"}, {"b.png"}}, {.array = {{"walk", {"b.png", "a.png"}}, {"none", {}}}}).sheet()->actions;
  EXPECT_THAT(actions.at("walk").frames, ElementsAre(1, 0));
  EXPECT_FALSE(actions.contains("none") || actions.contains("a"));
}

// The record gives 10 x 20 as shown, but the stored picture lies on its side and covers 20 x 10
// from (2,3), hence the edges 22 and 13. The destination is turned likewise. The image takes the
// trimmed size, 10 x 20, and the sprite the untrimmed one, 12 x 24. Blanks after commas are
// accepted.
TEST_F(SheetTest, ARotatedFrameIsStoredTurnedAndMeasuredAsShown) {
  const Animation& sheet = load({{"r.png", "{{2,3}, {10,20}}", "{{1,2},{10,20}}", "{0, -0}", "{12,24}", true}},
                                {.flag = SheetOptions::kStills});
  EXPECT_EQ(sheet.frame("r.png").source, Box::fromEdges(2, 3, 22, 13));
  EXPECT_EQ(sheet.frame("r.png").destination, Box::fromEdges(-10, -5, 10, 5));
  EXPECT_EQ(newImageRectWithAni(rig_.stage, sheet, "r.png").size(), (Size{10, 20}));
  EXPECT_EQ(newSpriteWith(rig_.stage, rig_.host.root(), sheet, "r.png").size(), (Size{12, 24}));
  EXPECT_EQ(errorOf([&] { newImageRectWithAni(rig_.stage, sheet, "q.png"); }), "Can not find action: q.png");
}

TEST_F(SheetTest, ReadsTheOlderRecordAtEachFilesScale) {
  const Plist record(Plist::Dictionary{{"textureRect", Plist("{{4,8},{16,32}}")},
                                       {"spriteColorRect", Plist("{{2,0},{8,16}}")},
                                       {"spriteSourceSize", Plist("{20,16}")}});
  // The texture rectangle is divided by 4, giving 1, 2, 4, 8. The others are divided by 2: the
  // trimmed part starts at (1,0) in a 10 x 8 picture, whose centre is (5,4), so the destination
  // starts at (-4,-4).
  const SpriteFrame frame = readFrameRecord(record, {.texture = 4, .sheet = 2});
  EXPECT_EQ(frame.source, (Box{1, 2, 4, 8}));
  EXPECT_EQ(frame.destination, (Box{-4, -4, 4, 8}));
}

TEST_F(SheetTest, RefusesBadRecordsAndSurvivesMangledFiles) {
  // In turn: a missing number, a negative corner, a blank after a brace, a dot without digits, and
  // nothing at all.
  for (const char* rectangle : {"{{0,0},{8}}", "{{-1,0},{8,8}}", "{ {0,0},{8,8}}", "{{0,0},{8,.}}", ""}) {
    EXPECT_THROW(load({{"a.png", rectangle}}), std::runtime_error) << rectangle;
  }
  // Each copy goes straight to the reader, so no result kept by the engine can stand in for it.
  samples::expectSurvivesMangling(samples::sheetPlist({{"a_1.png"}, {"a_2.png"}}), [this](const std::string& file) {
    (void)loadPlistSheet(rig_.host.resources(), "data://fx.plist", parsePlist(file), {});
  });
}

TEST_F(SheetTest, ADirectionalSpriteFacesTheNearestVariantAndReturnsToItsCover) {
  const Animation& sheet = load({{"walk_e_1.png"}, {"walk_s_1.png"}, {"wave_1.png"}});
  // No frame is named for "n", and that is accepted as long as the direction is not needed.
  DSprite sprite(rig_.host.root(), sheet.sheet(), {{{1, 0}, "e"}, {{0, 1}, "s"}, {{0, -1}, "n"}}, "walk");
  EXPECT_EQ(sprite.variant(), "walk_e");
  // Against (0.4, 0.6) the directions score 0.4 for e, 0.6 for s and -0.6 for n, so s is nearest.
  sprite.setDirection({0.4, 0.6});
  EXPECT_EQ(sprite.variant(), "walk_s");
  // `wave` has no variants by direction and plays under its own name. Once it ends, the sprite
  // goes back to `walk`, still facing s.
  sprite.playAction("wave");
  EXPECT_EQ(sprite.variant(), "wave");
  rig_.tick(10);
  EXPECT_EQ(sprite.variant(), "walk_s");
}

}  // namespace
}  // namespace kivo
