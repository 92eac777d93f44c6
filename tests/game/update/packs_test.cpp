/*
 * Drives the downloadable packs through a real updater and a fake server. A test starts a
 * download, settles requests and writes, then looks at the callback's result, the names asked of
 * the server and the ownership record on the device. A second Packs over the same files stands for
 * a restart: what it knows to be owned it must have read back from storage.
 */
#include "game/update/packs.h"

#include "engine/framework/resource_filter.h"
#include "game/shell/debug_switches.h"
#include "game/update/update_fixture.h"
#include "game/update/update_stages.h"

namespace rozu {
namespace {

struct Shipped : UpdateFixture {
  Shipped() {
    content.publish(1, {"extraRes/ani/table3.png", "extraRes/ani/table3.plist", "extraRes/ani/table5.png",
                        "extraRes/ani/img_head/img_face2.png", "extraRes/ani/old/img_face2.png",
                        "extraRes/ani/img_head/img_face22.png"});
    buildPackage(1);
    // The pack named unoffered is listed here but not in downloadList.json, and missingOffers()
    // must not name it.
    device.ship("launcher/resList.json", R"({"shanghai": ["extraRes/ani/table3.png", "extraRes/ani/table3.plist"],
                                             "tokyo": ["extraRes/ani/table5.png"], "unoffered": []})");
    device.ship("launcher/downloadList.json", R"(["shanghai", "tokyo"])");
  }
};

class PacksTest : public testing::Test, protected Shipped {
 protected:
  UpdateCallback note() {
    return [this](const UpdateError& error) { results.push_back(error.value_or("ok")); };
  }

  DebugSwitches switches;
  Updater updater{files, content, settings};
  Packs packs{files, updater, switches};
  Names results;
};

TEST_F(PacksTest, ADownloadedPackIsOwnedUsedPreloadedAndKeptUpToDate) {
  EXPECT_FALSE(packs.check("shanghai"));
  packs.download("shanghai", note());
  settle();
  EXPECT_EQ(results, Names{"ok"});
  EXPECT_EQ(content.asked, (Names{"extraRes/ani/table3.plist.1", "extraRes/ani/table3.png.1"}));
  EXPECT_EQ(device.stored("cache2/dlc.dat"), "return {shanghai=true}");

  const Packs restarted(files, updater, switches);
  EXPECT_EQ(restarted.missingOffers(), Names{"tokyo"});
  // Only the picture is preloaded, not its plist, and under the path the game reads, without
  // extraRes/.
  EXPECT_EQ(restarted.preloadList(), Names{"res://ani/table3.png"});

  content.publish(2, {"extraRes/ani/table3.png", "extraRes/ani/table5.png", "Audio/x.ogg", "launcher/y.png"});
  // Owning shanghai brings table3.png into the second stage; table5.png belongs to tokyo, which is
  // not owned, and launcher/y.png is not part of this stage.
  run({.filter = secondStageFilter(restarted)});
  EXPECT_EQ(content.asked, (Names{"ruvedirido.rev", "ruvedirido.idx.2", "Audio/x.ogg.2", "extraRes/ani/table3.png.2"}));

  kivo::ResourceFilter resources(files);
  preferDownloads(resources);
  preferPackFiles(resources);
  EXPECT_EQ(files.read("res://ani/table3.png"), support::FakeContent::contentOf("extraRes/ani/table3.png", 2));
}

TEST_F(PacksTest, DefaultPacksCountAsOwnedOnlyUntilARecordIsWritten) {
  packs.setDefaultData({"tokyo"});
  packs.init();
  EXPECT_TRUE(packs.check("tokyo"));
  EXPECT_EQ(packs.missingOffers(), Names{"shanghai"});
  // Writing the record saves every pack owned at that time, so tokyo goes in with shanghai though
  // only shanghai was downloaded.
  packs.download("shanghai", note());
  settle();

  Packs restarted(files, updater, switches);
  restarted.setDefaultData({"tokyo"});
  restarted.init();
  EXPECT_TRUE(restarted.check("shanghai"));
  EXPECT_TRUE(restarted.check("tokyo")) << "the record was written with the default in it";
  EXPECT_EQ(device.stored("cache2/dlc.dat"), "return {tokyo=true,shanghai=true}");
}

TEST_F(PacksTest, ASingleFileIsFoundByItsLastComponentAndRecordedByItsExactName) {
  kivo::ResourceFilter resources(files);
  preferPackFiles(resources);
  // This miss must not be remembered, since the same filter has to find the file once it is
  // downloaded.
  EXPECT_EQ(files.read("res://ani/img_head/img_face2.png"), std::nullopt);
  packs.downloadFile("img_face2.png", note());
  // Asked for again before the first is answered: both callbacks report success, yet each file is
  // fetched once.
  packs.downloadFile("img_face2.png", note());
  settle();
  EXPECT_EQ(results, (Names{"ok", "ok"}));
  // Both folders hold a file of that name; img_face22.png only begins alike and is left alone.
  EXPECT_EQ(content.asked, (Names{"extraRes/ani/img_head/img_face2.png.1", "extraRes/ani/old/img_face2.png.1"}));
  EXPECT_EQ(files.read("res://ani/img_head/img_face2.png"),
            support::FakeContent::contentOf("extraRes/ani/img_head/img_face2.png", 1));

  const Packs restarted(files, updater, switches);
  EXPECT_TRUE(restarted.checkFile("img_face2.png"));
  EXPECT_FALSE(restarted.checkFile("res://ani/img_head/img_face2.png"));
}

TEST_F(PacksTest, AFailureIsOfferedAgainUntilThePlayerGivesUp) {
  std::function<void()> retry;
  std::function<void()> giveUp;
  packs.setRetryPrompt([&](auto again, auto stop) { std::tie(retry, giveUp) = std::tie(again, stop); });
  content.down = true;
  packs.download("tokyo", note());
  settle();
  // Taken out before it is called, so that a prompt raised during the call could store a new
  // handler without destroying the running one.
  std::exchange(giveUp, {})();
  EXPECT_FALSE(packs.check("tokyo"));

  packs.download("tokyo", note());
  settle();
  content.down = false;
  std::exchange(retry, {})();
  settle();
  packs.download("atlantis", note());
  EXPECT_EQ(results, (Names{"404 Not Found", "ok", "unknown pack atlantis"}));
  EXPECT_TRUE(packs.check("tokyo"));
}

TEST_F(PacksTest, WithDownloadsSwitchedOffEverythingIsPresent) {
  // Set after packs was built, so Packs has to consult the switches when it is called.
  switches.NO_DLC = true;
  packs.download("tokyo", note());
  EXPECT_EQ(results, Names{"ok"});
  EXPECT_TRUE(packs.check("shanghai") && packs.checkFile("any.png") && packs.missingOffers().empty());
  EXPECT_TRUE(content.asked.empty());
}

}  // namespace
}  // namespace rozu
