/*
 * Builds small source folders and checks which files land in the package under res, which under
 * content, and which revision each gets. One Workshop lives through a whole test, so a later build
 * meets the output and cache of the earlier one. The number given to build is the time, and it
 * turns up as the revision in the index lines and in the names under content.
 */
#include "workshop.h"

namespace assets {
namespace {

TEST(Publisher, PackFilesAndSingleDownloadsArePublishedButNotShipped) {
  const Workshop workshop;
  workshop.write("launcher/resList.json", R"({"pack": ["extraRes/ui/sheet.png"]})");
  workshop.write("ui/sheet.svg", "<svg><sheet><frame name='a' w='4' h='4'/></sheet></svg>");
  workshop.write("extraRes/ui/face.svg", "<svg w='4' h='4'/>");
  workshop.build();

  // Naming the sheet's picture in resList.json moves only the picture to extraRes: its plist stays
  // in the package. This list holds the shipped files and the full index, which in turn names the
  // downloads too.
  EXPECT_EQ(workshop.read("res/local.index"),
            "100 launcher/resList.json\n100 ui/sheet.plist\n100 ruvedirido.idx\n0 *end*\n");
  const std::string index =
      "100 launcher/resList.json\n100 extraRes/ui/face.png\n100 ui/sheet.plist\n100 extraRes/ui/sheet.png\n0 *end*\n";
  EXPECT_EQ(workshop.read("res/ruvedirido.idx"), index);
  EXPECT_EQ(workshop.read("content/ruvedirido.idx.100"), index);
  EXPECT_EQ(workshop.read("content/ruvedirido.rev"), "100\n");
  EXPECT_TRUE(workshop.has("content/extraRes/ui/sheet.png.100"));
  EXPECT_FALSE(workshop.has("res/ui/sheet.png") || workshop.has("res/extraRes"));
}

TEST(Publisher, OnlyWhatChangedIsWrittenAndGetsAHigherRevision) {
  const Workshop workshop;
  // user.svg draws the library's dot, so a new fill changes user.png although user.svg itself
  // stays as it was.
  const auto writeLibrary = [&](const std::string& fill) {
    workshop.write("library/kit.svg", "<svg><define id='dot'><circle r='2' fill='" + fill + "'/></define></svg>");
  };
  writeLibrary("red");
  workshop.write("user.svg", "<svg w='4' h='4'><dot/></svg>");
  workshop.write("other.svg", "<svg w='4' h='4'/>");
  workshop.write("old.json", "1");
  EXPECT_EQ(workshop.build(100), 3U);
  const std::string red = workshop.read("res/user.png");

  EXPECT_EQ(workshop.build(200), 0U);
  EXPECT_EQ(workshop.read("content/ruvedirido.rev"), "100\n");

  // The clock has gone back, and revisions still rise.
  writeLibrary("blue");
  std::filesystem::remove(workshop.sources() / "old.json");
  // The time 50 is below the last revision, so the new one is 100 + 1 = 101. Only user.png takes
  // it; other.png keeps 100.
  EXPECT_EQ(workshop.build(50), 1U);
  EXPECT_EQ(workshop.read("content/ruvedirido.idx.101"), "100 other.png\n101 user.png\n0 *end*\n");
  EXPECT_NE(workshop.read("res/user.png"), red);
  EXPECT_EQ(workshop.read("content/user.png.101"), workshop.read("res/user.png"));
  EXPECT_FALSE(workshop.has("res/old.json") || workshop.has("content/user.png.100"));

  // With no source changed, a file missing from the output is still noticed and written again.
  std::filesystem::remove(workshop.path("res/other.png"));
  EXPECT_EQ(workshop.build(300), 1U);
  EXPECT_TRUE(workshop.has("res/other.png"));
}

}  // namespace
}  // namespace assets
