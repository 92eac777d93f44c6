/*
 * Checks the file layer over its two folders, the shipped one and the one for data. Names must not
 * lead out of them, a write replaces a file completely or not at all, and changes can be handed
 * over to be made on another thread. Those are reported back only when the owner asks for
 * delivery. The calls that change files return an error, so a false result means success.
 */
#include "engine/host/files.h"

#include <thread>

#include <gtest/gtest.h>

#include "support/failing_disk.h"

namespace kivo {
namespace {

using namespace std::string_literals;

class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // This file lies just outside both folders, so a name that climbs out would find something to
    // read.
    ASSERT_FALSE(base::Disk().replace(home.path() / "secret", "secret"));
    ASSERT_FALSE(base::Disk().replace(home.path() / "res/ui/a.txt", "shipped"));
  }

  // Declared before the file layer so that the folder is there first and goes last.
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
  // The shipped folder cannot be written even under a proper name, while a name with ".." that
  // stays inside can still be read.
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
  // Each round lets the disk fail at a later point, until a write gets through. Every failed round
  // must leave the old content whole.
  for (;; ++cuts) {
    support::FailingDisk disk(cuts);
    if (!Files(home.path() / "res", home.path() / "data", disk).write("data://record", "new content")) break;
    EXPECT_EQ(files.read("data://record"), "old content");
  }
  // Without this, a disk that never failed would end the loop at once and prove nothing.
  EXPECT_GE(cuts, 2);
  EXPECT_EQ(files.read("data://record"), "new content");
}

// The game's thread hands bytes to the writer and must hear of them, in order, only once they are on the disk, and
// only after the resource filter has been told what changed.
TEST_F(FilesTest, ChangesMadeLaterAreMadeInTurnOffThisThreadAndHeardOfOnDelivery) {
  const std::thread::id gameThread = std::this_thread::get_id();
  std::vector<std::string> heard;
  files.setWatcher([&](const std::filesystem::path& place) { heard.push_back(place.filename().string()); });
  const auto append = [&](std::string bytes) {
    // Both functions run after append has returned, so each keeps its own copy of the bytes. The
    // list is touched only by the second, on this thread.
    files.later(
        [gameThread, bytes](const FileChanges& changes) {
          EXPECT_NE(std::this_thread::get_id(), gameThread);
          EXPECT_FALSE(changes.append("@data://log", bytes));
        },
        [&heard, bytes] { heard.push_back("done " + bytes); });
  };
  append("a");
  append("b");
  files.awaitWrites();
  EXPECT_EQ(files.read("data://log"), "ab");
  // Waiting puts the bytes on the disk but reports nothing; the reports come with the delivery,
  // change by change.
  EXPECT_TRUE(heard.empty());
  files.deliverWrites();
  EXPECT_EQ(heard, (std::vector<std::string>{"log", "done a", "log", "done b"}));

  heard.clear();
  files.later([](const FileChanges& changes) { EXPECT_FALSE(changes.write("data://first", "1")); },
              [&] { append("c"); });
  // The first change queues another when it is reported, so settling has to go on until none is
  // left. It returns whether there was anything to do.
  EXPECT_TRUE(files.settleWrites());
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "log", "done c"}));
  EXPECT_FALSE(files.settleWrites());
}

TEST_F(FilesTest, ChangesHandedOverAreMadeEvenWhenTheGameEndsFirst) {
  bool heard = false;
  {
    Files ending(home.path() / "res", home.path() / "data");
    for (const char* name : {"data://a", "data://b"}) {
      ending.later([name](const FileChanges& changes) { EXPECT_FALSE(changes.write(name, name)); },
                   [&heard] { heard = true; });
    }
  }
  EXPECT_EQ(files.read("data://a"), "data://a");
  EXPECT_EQ(files.read("data://b"), "data://b");
  // Ending the file layer finishes the queued changes but drops their reports, which might refer
  // to things already gone.
  EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace kivo
