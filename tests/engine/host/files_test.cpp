#include "engine/host/files.h"

#include <gtest/gtest.h>

#include "support/failing_disk.h"

namespace kivo {
namespace {

using namespace std::string_literals;

class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(base::Disk().replace(home.path() / "secret", "secret"));
    ASSERT_FALSE(base::Disk().replace(home.path() / "res/ui/a.txt", "shipped"));
  }

  base::TempDir home;
  Files files{home.path() / "res", home.path() / "data"};
};

TEST_F(FilesTest, NoNameLeavesTheTwoFolders) {
  const std::string absolute = (home.path() / "secret").string();
  for (const std::string& name :
       {"res://../secret"s, "data://a/../../secret"s, "../secret"s, "@../secret"s, "@" + absolute,
        "data://" + absolute + "/../../../../../../secret", "file://" + absolute}) {
    EXPECT_EQ(files.read(name), std::nullopt) << name;
    EXPECT_TRUE(files.write(name, "x")) << name;
  }
  EXPECT_TRUE(files.write("res://ui/a.txt", "x"));
  EXPECT_EQ(files.read("res://ui/../ui/a.txt"), "shipped");
}

TEST_F(FilesTest, RawNamesSkipTheResolver) {
  ASSERT_FALSE(files.write("data://cache/a.txt", "downloaded"));
  files.setResolver([](std::string_view) { return Resolved{"data://cache/a.txt"}; });
  EXPECT_EQ(files.read("ui/a.txt"), "downloaded");
  EXPECT_EQ(files.read("@res://ui/a.txt"), "shipped");
}

TEST_F(FilesTest, AWriteCutOffAtAnyStepLeavesTheOldContent) {
  ASSERT_FALSE(files.write("data://record", "old content"));
  int cuts = 0;
  for (;; ++cuts) {
    support::FailingDisk disk(cuts);
    if (!Files(home.path() / "res", home.path() / "data", disk).write("data://record", "new content")) break;
    EXPECT_EQ(files.read("data://record"), "old content");
  }
  EXPECT_GE(cuts, 2);
  EXPECT_EQ(files.read("data://record"), "new content");
}

}  // namespace
}  // namespace kivo
