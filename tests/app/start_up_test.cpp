#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/disk.h"
#include "drive/rig.h"
#include "drive/sight.h"
#include "drive/steps.h"
#include "game/update/revision_index.h"
#include "support/paths.h"

namespace rozu {
namespace {

class StartUpTest : public testing::Test {
 protected:
  /// Serves a content tree in which only `path` is newer than the package.
  void publish(const std::string& path, const std::string& bytes) {
    RevisionIndex index = parseIndex(base::readFile(support::buildDir() / "res/ruvedirido.idx").value()).value();
    const auto revision = static_cast<Revision>(base::SystemClock().seconds() + 1);
    index[path] = revision;

    const std::filesystem::path tree = folder.path() / "content";
    base::Disk disk;
    ASSERT_FALSE(disk.replace(tree / fmt::format("{}.{}", path, revision), bytes));
    ASSERT_FALSE(disk.replace(tree / fmt::format("ruvedirido.idx.{}", revision), formatIndex(index)));
    ASSERT_FALSE(disk.replace(tree / "ruvedirido.rev", std::to_string(revision)));
    rig.stopServers();
    rig.serverOptions().contentDir = tree;
    rig.startServers();
  }

  kivo::Pixel middleOfTheLogo() {
    rig.quit();
    rig.waitFor("the logo", [&] { return rig.client().navigator.currentName() == "launcher.logo"; });
    rig.run(1);
    const kivo::Bitmap picture = rig.client().host.screenshot();
    return picture.at(picture.width() / 2, picture.height() / 2);
  }

  /// How long a phone that shows 60 frames a second takes from the start of the game to `screen`: each frame lasts a
  /// sixtieth, or as long as its work when that is longer. Left out are the waits that the start-up is made of: the
  /// logo, each item that the loading screen reads one a frame, and the player's time over the Facebook offer.
  base::Seconds startUpTo(std::string_view screen) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration span) { return std::chrono::duration<double>(span).count(); };
    base::Seconds taken = 0;
    int logoFrames = 0;
    auto frameStart = Clock::now();
    const base::ScopedConnection timing = rig.ticked.add([&] {
      const bool logo = rig.client().navigator.currentName() == "launcher.logo";
      if (!drive::findText(rig.client(), kOffer))
        taken += std::max(seconds(Clock::now() - frameStart), base::kTickStep);
      logoFrames += logo ? 1 : 0;
      frameStart = Clock::now();
    });
    rig.quit();
    rig.client();
    taken += seconds(Clock::now() - frameStart);
    frameStart = Clock::now();
    bool answered = false;
    rig.waitFor(std::string(screen), [&] {
      if (!answered && drive::findText(rig.client(), kOffer)) {
        steps.perform(rig, {.verb = "tap-text", .text = "LATER"});
        answered = true;
      }
      return rig.client().navigator.currentName() == screen;
    });
    return taken - (logoFrames + itemsReadOneAFrame()) * base::kTickStep;
  }

  [[nodiscard]] int itemsReadOneAFrame() {
    const auto lists =
        nlohmann::json::parse(base::readFile(support::buildDir() / "res/data/config/preload.json").value());
    int items = 0;
    for (const char* list : {"sheets", "keyframes", "layouts", "configurations"})
      items += static_cast<int>(lists.at(list).size());
    return items;
  }

  static constexpr std::string_view kOffer = "More Chips";
  base::TempDir folder;
  drive::Steps steps;
  drive::Rig rig{
      {.installation = {support::buildDir() / "res", support::buildDir() / "content"}, .dataDir = folder.path()}};
};

TEST_F(StartUpTest, ANewlyPublishedPictureIsDrawnFromTheNextStart) {
  constexpr kivo::Pixel kMagenta{255, 0, 255, 255};
  EXPECT_NE(middleOfTheLogo(), kMagenta);
  publish("launcher/kivologo.png", kivo::Bitmap(64, 64, kMagenta).encodePng());
  EXPECT_EQ(middleOfTheLogo(), kMagenta);
}

TEST_F(StartUpTest, AddsUnderASecondBeyondTheLogoAndTheItemsReadOneAFrame) {
  const base::Seconds firstStart = startUpTo("ui.mode_select");
  const base::Seconds restart = startUpTo("ui.mode_select");
  RecordProperty("first_start_ms", static_cast<int>(firstStart * 1000));
  RecordProperty("restart_ms", static_cast<int>(restart * 1000));
#ifndef NDEBUG
  GTEST_SKIP() << "only an optimised build shows what a player waits for";
#endif
  EXPECT_LT(firstStart, 1);
  EXPECT_LT(restart, 1);
}

}  // namespace
}  // namespace rozu
