/*
 * Loads lists of textures, sheets and layouts over several frames and checks what stays in memory.
 * When the lists are done, loadOnce hands its callback a release function; calling that gives back
 * what this load brought in, but not what was cached earlier. The fixture stores the release and a
 * flag, and the tests tick the rig until the flag is set.
 */
#include "game/shell/load_once.h"

#include <gmock/gmock.h>

#include "engine/framework/samples.h"
#include "engine/framework/sheets/animation.h"
#include "engine/host/bitmap.h"
#include "engine/host/resources.h"
#include "support/ui_rig.h"

namespace rozu {
namespace {

class LoadOnceTest : public testing::Test {
 protected:
  void tickUntil(const std::function<bool()>& condition) { rig_.tickUntil(condition); }

  std::string picture(const char* name) { return rig_.store(name, kivo::Bitmap(4, 4).encodePng()); }
  bool inMemory(const std::string& uri) { return rig_.host.resources().texture(uri)->isLoaded(); }

  support::UiRig rig_;
  LoadOnceRelease release_;
  bool called_ = false;
  // Moves the release into the fixture, so that a test can call it long after the callback has
  // returned.
  std::function<void(LoadOnceRelease)> done_ = [this](LoadOnceRelease release) {
    called_ = true;
    release_ = std::move(release);
  };
};

TEST_F(LoadOnceTest, KeepsItsListsUntilReleasedAndLeavesWhatWasReadBefore) {
  const std::string texture = picture("a.png");
  picture("sheet.png");
  const std::string sheet = rig_.store("sheet.plist", kivo::samples::sheetPlist({{.name = "one.png"}}));
  int sheetReads = 0;
  // Counts reads of the sheet file, to show later that asking for its animation reuses the loaded
  // one.
  rig_.files.addTrace([&](std::string_view line) { sheetReads += line.ends_with(sheet) ? 1 : 0; });
  const std::string known = rig_.layoutFile({support::CcbNode("CCNode", "old")});
  const std::string fresh = rig_.layoutFile({support::CcbNode("CCNode", "new")});
  // Cached before the load, so the release must leave it alone.
  rig_.ui.cache(known);

  // The names that do not exist must not keep the callback from coming.
  loadOnce(
      rig_.ui, rig_.agent,
      {.textures = {texture}, .sheets = {{sheet, 0}, {"missing.plist", 0}}, .layouts = {known, fresh, "missing.ccb"}},
      done_);
  tickUntil([this] { return called_; });
  EXPECT_TRUE(inMemory(texture));
  EXPECT_TRUE(rig_.ui.isCached(known) && rig_.ui.isCached(fresh));
  // The sheet is the one that a layout then shows its stills from.
  EXPECT_TRUE(rig_.engine.animation(sheet, {.flag = kivo::SheetOptions::kStills}).hasFrame("one.png"));
  EXPECT_EQ(sheetReads, 1);

  release_();
  EXPECT_TRUE(rig_.ui.isCached(known));
  EXPECT_FALSE(rig_.ui.isCached(fresh));
  // The texture may leave memory some frames after the release, so this waits instead of checking
  // at once.
  tickUntil([&] { return !inMemory(texture); });
}

TEST_F(LoadOnceTest, EmptyListsTakeAFewFramesAndOneFramePerName) {
  // Returns the ticks until the callback. The limit of 100 turns a callback that does not come
  // into a failed test, not a hang.
  const auto framesToCall = [this](LoadOnceLists lists) {
    called_ = false;
    loadOnce(rig_.ui, rig_.agent, std::move(lists), done_);
    int frames = 0;
    for (; !called_ && frames < 100; ++frames) rig_.tick();
    return frames;
  };
  // The fixed cost of a load. Above zero means that the callback does not run inside loadOnce
  // itself.
  const int empty = framesToCall({});
  EXPECT_GT(empty, 0);
  EXPECT_LT(empty, 5);
  // Called now because the next load overwrites release_.
  release_();

  const std::string a = rig_.layoutFile({support::CcbNode("CCNode", "a")});
  const std::string b = rig_.layoutFile({support::CcbNode("CCNode", "b")});
  EXPECT_EQ(framesToCall({.layouts = {a, b}}), empty + 2);
}

}  // namespace
}  // namespace rozu
