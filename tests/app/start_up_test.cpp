#include <gtest/gtest.h>

#include "base/disk.h"
#include "drive/rig.h"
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

  base::TempDir folder;
  drive::Rig rig{
      {.installation = {support::buildDir() / "res", support::buildDir() / "content"}, .dataDir = folder.path()}};
};

TEST_F(StartUpTest, ANewlyPublishedPictureIsDrawnFromTheNextStart) {
  constexpr kivo::Pixel kMagenta{255, 0, 255, 255};
  EXPECT_NE(middleOfTheLogo(), kMagenta);
  publish("launcher/kivologo.png", kivo::Bitmap(64, 64, kMagenta).encodePng());
  EXPECT_EQ(middleOfTheLogo(), kMagenta);
}

}  // namespace
}  // namespace rozu
