/*
 * Exercises the updater against a fake server and a device whose storage outlives each run. A run
 * asks for the server's revision, unless told not to, fetches the index if that is newer, then
 * downloads the files whose recorded revision is behind and notes them in cache2/local.index. The
 * tests read content.asked to see what was requested, and the stored files to see what was kept.
 * The fixture's run() builds a new Updater and so stands for a game start, while tests that build
 * their own can queue several runs on one.
 */
#include <gmock/gmock.h>

#include "engine/framework/resource_filter.h"
#include "game/update/update_fixture.h"
#include "game/update/update_stages.h"
#include "support/failing_disk.h"

namespace rozu {
namespace {

using support::FakeContent;

// The server and the package start out equal at revision 1, so a test finds downloads only for
// what it publishes later.
struct Installed : UpdateFixture {
  Installed() {
    content.publish(1, paths);
    buildPackage(1);
  }

  const Names paths = {"ani/a.png", "ani/b.png", "ani/deep/c.png", "launcher/d.png"};
};

class UpdaterTest : public testing::Test, protected Installed {};

// The game keeps one updater, whose runs share what it has read, so a run must see the index that the one before it
// fetched, and files that the one before it stored.
TEST_F(UpdaterTest, ALaterRunOfTheSameUpdaterWorksFromTheIndexFetchedBefore) {
  Updater updater(files, content, settings);
  std::vector<UpdateError> results;
  const auto note = [&](const UpdateError& error) { results.push_back(error); };
  const auto onlyA = [](std::string_view path) { return path == "ani/a.png"; };

  updater.update({.filter = onlyA, .notUpdateIndex = true}, note);
  settle();
  content.publish(2, {"ani/a.png", "ani/b.png"});
  updater.update({.filter = onlyA}, note);
  settle();
  // Not cleared since the start, so the list also shows that the first run asked for nothing;
  // b.png is new too, but the filter holds it back.
  EXPECT_EQ(content.asked, (Names{"ruvedirido.rev", "ruvedirido.idx.2", "ani/a.png.2"}));

  content.asked.clear();
  updater.update({.notUpdateIndex = true}, note);
  // Queued behind the run above, it must see b.png as stored already, so the file is asked for
  // once.
  updater.update({.notUpdateIndex = true}, note);
  settle();
  EXPECT_EQ(content.asked, Names{"ani/b.png.2"});
  EXPECT_EQ(results, std::vector<UpdateError>(4));
  EXPECT_EQ(parseIndex(device.stored("cache2/local.index").value_or("")).value().at("ani/b.png"), 2);
}

TEST_F(UpdaterTest, AFreshInstallOnlyAsksForTheRevision) {
  std::pair<int, int> counts;
  EXPECT_EQ(run({.onIndexDone = [&](int total, int toFetch) { counts = {total, toFetch}; }}), std::nullopt);
  EXPECT_EQ(content.asked, Names{"ruvedirido.rev"});
  EXPECT_EQ(counts, std::pair(4, 0));
  EXPECT_EQ(device.stored("cache2/local.index"), files.read("res://local.index"));
}

TEST_F(UpdaterTest, EachStageFetchesItsOwnNewFilesAndTheyAreTheOnesUsed) {
  content.publish(2, {"ani/a.png", "launcher/d.png", "prelauncher/e.png"});
  EXPECT_EQ(run({.filter = firstStageFilter()}), std::nullopt);
  EXPECT_EQ(content.asked, (Names{"ruvedirido.rev", "ruvedirido.idx.2", "launcher/d.png.2"}));

  Names done;
  run({.filter = [](std::string_view path) { return path.starts_with("ani/"); },
       .onFileDone = [&](const std::string& path) { done.push_back(path); }});
  // The index is not asked for again although another Updater fetched it: it was read back from
  // the device.
  EXPECT_EQ(content.asked, (Names{"ruvedirido.rev", "ani/a.png.2"}));
  EXPECT_EQ(done, Names{"ani/a.png"});

  kivo::ResourceFilter resources(files);
  preferDownloads(resources);
  EXPECT_EQ(files.read("res://ani/a.png"), FakeContent::contentOf("ani/a.png", 2));
  EXPECT_EQ(files.read("res://ani/b.png"), FakeContent::contentOf("ani/b.png", 1));
}

TEST_F(UpdaterTest, APictureFoundBeforeADownloadIsFoundAnewAfterIt) {
  kivo::ResourceFilter resources(files);
  preferDownloads(resources);
  EXPECT_EQ(files.read("res://ani/a.png"), FakeContent::contentOf("ani/a.png", 1));
  EXPECT_EQ(files.read("res://ani/e.png"), std::nullopt);

  content.publish(2, {"ani/a.png", "ani/e.png"});
  Updater updater(files, content, settings);
  std::vector<std::optional<std::string>> seen;
  // Reads inside the callback, by which time the file must be in place and the earlier lookup, hit
  // or miss, forgotten.
  updater.update({.onFileDone = [&](const std::string& path) { seen.push_back(files.read("res://" + path)); }}, {});
  settle();
  EXPECT_THAT(seen, testing::UnorderedElementsAre(FakeContent::contentOf("ani/a.png", 2),
                                                  FakeContent::contentOf("ani/e.png", 2)));
  EXPECT_EQ(files.read("res://ani/a.png"), FakeContent::contentOf("ani/a.png", 2));
}

TEST_F(UpdaterTest, AnOlderDownloadNeverHidesANewerPackage) {
  content.publish(2, {"ani/a.png", "ani/b.png"});
  run();
  content.publish(3, {"ani/a.png"});
  // Acts as a newer package installed over the old storage: a.png ships at 3 and b.png at 2, while
  // cache2 still holds both at 2.
  buildPackage(3);

  // No run comes before the read, so the shipped revision 3 has to win without one.
  const Updater withoutAnyRun(files, content, settings);
  kivo::ResourceFilter resources(files);
  preferDownloads(resources);
  EXPECT_EQ(files.read("res://ani/a.png"), FakeContent::contentOf("ani/a.png", 3));
  run();
  EXPECT_EQ(content.asked, Names{"ruvedirido.rev"});
}

TEST_F(UpdaterTest, AfterAFailureTheTransferInFlightIsKeptAndNoOtherStarts) {
  content.publish(2, paths);
  const auto withheld = content.files.extract("ani/a.png.2");
  EXPECT_EQ(run(), "404 Not Found");
  // Two transfers run at once. When a.png fails, b.png is already under way and is finished and
  // kept, while c.png and d.png are not begun in this run.
  EXPECT_EQ(content.asked, (Names{"ruvedirido.rev", "ruvedirido.idx.2", "ani/a.png.2", "ani/b.png.2"}));

  content.files[withheld.key()] = withheld.mapped();
  EXPECT_EQ(run(), std::nullopt);
  EXPECT_EQ(content.asked, (Names{"ruvedirido.rev", "ani/a.png.2", "ani/deep/c.png.2", "launcher/d.png.2"}));
  EXPECT_EQ(content.mostAtOnce, 2U);
}

// Files are written on the writer's thread after the game's thread has let go of them. A game that ends then must
// still find them on the disk and in the record, and not fetch them again.
TEST_F(UpdaterTest, AGameThatEndsWhileItsFilesAreBeingStoredKeepsThem) {
  content.publish(2, paths);
  {
    kivo::Files ending(device.package(), device.storage());
    Updater updater(ending, content, settings);
    updater.update({}, [](const UpdateError&) { ADD_FAILURE() << "called back after the game ended"; });
    content.answerAll();
    ending.settleWrites();
    ASSERT_EQ(content.asked.size(), 4U) << "the revision, the index and the first two files";
    // No settle follows, so the writes of these two files may still be pending when the block
    // destroys the updater and then its Files.
    content.answerAll();
  }
  const Names handedOver(content.asked.begin() + 2, content.asked.end());

  EXPECT_EQ(run(), std::nullopt);
  EXPECT_EQ(content.asked.size(), 3U);
  for (const std::string& name : handedOver) EXPECT_THAT(content.asked, testing::Not(testing::Contains(name)));
  kivo::ResourceFilter resources(files);
  preferDownloads(resources);
  for (const std::string& path : paths) EXPECT_EQ(files.read(path), FakeContent::contentOf(path, 2));
}

TEST_F(UpdaterTest, DistrustsWhatTheServerSends) {
  content.files["ruvedirido.rev"] = "<html>";
  EXPECT_EQ(run(), "invalid response content");

  content.publish(2, {"../auth.dat", "data://auth.dat", "/auth.dat", "ani/../../auth.dat"});
  const std::string whole = std::exchange(content.files["ruvedirido.idx.2"], "2 ani/a.png\n");
  EXPECT_EQ(run(), "incomplete index");
  EXPECT_EQ(device.stored("cache2/ruvedirido.idx"), std::nullopt);

  content.files["ruvedirido.idx.2"] = whole;
  run();
  // The whole index is accepted, but none of its four new paths is requested, since each would
  // leave the folder.
  EXPECT_EQ(content.asked, (Names{"ruvedirido.rev", "ruvedirido.idx.2"}));
  EXPECT_EQ(device.stored("auth.dat"), std::nullopt);
}

// Nothing in such a body tells whether the connection was cut before its end.
TEST_F(UpdaterTest, AFileWithoutALengthIsInstalledOnlyWhenTwoTransfersAgree) {
  content.publish(2, {"ani/a.png", "ani/b.png"});
  content.unsized = true;
  content.cuts["ani/a.png.2"] = 1;
  // Disagreeing transfers leave the file for a later run and do not fail this one.
  EXPECT_EQ(run(), std::nullopt);
  EXPECT_EQ(device.stored("cache2/ani/a.png"), std::nullopt);
  EXPECT_EQ(device.stored("cache2/ani/b.png"), FakeContent::contentOf("ani/b.png", 2));
  EXPECT_EQ(std::ranges::count(content.asked, "ani/b.png.2"), 2);

  EXPECT_EQ(run(), std::nullopt);
  // Two new transfers are needed: a copy from the run before does not count as one of the pair.
  EXPECT_EQ(content.asked, (Names{"ruvedirido.rev", "ani/a.png.2", "ani/a.png.2"}));
  EXPECT_EQ(device.stored("cache2/ani/a.png"), FakeContent::contentOf("ani/a.png", 2));
  EXPECT_EQ(run(), std::nullopt);
  EXPECT_EQ(content.asked, Names{"ruvedirido.rev"});
}

// Whatever reads a downloaded copy and finds it damaged: the shipped copy serves at once, or nothing where the
// download brought a file that the package lacks, and the next start fetches the file again.
TEST_F(UpdaterTest, ADamagedDownloadGivesWayToTheShippedCopyUntilTheNextUpdateBringsItAgain) {
  const Names damaged = {"ani/a.png", "ani/new.png"};
  content.publish(2, damaged);
  for (const std::string& path : damaged) content.files[path + ".2"] = "garbled";
  {
    Updater updater(files, content, settings);
    kivo::ResourceFilter resources(files);
    preferDownloads(resources);
    int setAside = 0;
    resources.setSetAside([&](const kivo::Resolved& file) { return ++setAside, updater.setAside(file); });
    updater.update({}, {});
    settle();
    ASSERT_EQ(device.stored("cache2/ani/a.png"), "garbled");
    ASSERT_EQ(device.stored("cache2/ani/new.png"), "garbled");

    const auto sound = [](const std::string& bytes, const kivo::Resolved&) {
      return bytes == "garbled" ? std::nullopt : std::optional(bytes);
    };
    // The second round must be served without setting anything aside again, so the count stays at
    // one for each file.
    for (int read = 0; read < 2; ++read) {
      EXPECT_EQ(files.readParsed("res://ani/a.png", sound), FakeContent::contentOf("ani/a.png", 1));
      EXPECT_EQ(files.readParsed("res://ani/new.png", sound), std::nullopt);
    }
    EXPECT_EQ(setAside, 2);
    EXPECT_EQ(files.readParsed("res://ani/b.png", sound), FakeContent::contentOf("ani/b.png", 1));
    settle();
    for (const std::string& path : damaged) EXPECT_EQ(device.stored("cache2/" + path), std::nullopt) << path;
  }

  for (const std::string& path : damaged) content.files[path + ".2"] = FakeContent::contentOf(path, 2);
  EXPECT_EQ(run(), std::nullopt);
  // The server's revision has not changed, so the files are asked for only because setting them
  // aside made the record forget them.
  EXPECT_THAT(content.asked, testing::UnorderedElementsAre("ruvedirido.rev", "ani/a.png.2", "ani/new.png.2"));
  for (const std::string& path : damaged) EXPECT_EQ(device.stored("cache2/" + path), FakeContent::contentOf(path, 2));
}

TEST_F(UpdaterTest, FallsBackFromADamagedIndexToItsBackupAndThenToThePackage) {
  content.publish(2, {"ani/a.png"});
  run();
  // Without an end mark the record is unreadable. The backup already lists a.png at 2, so nothing
  // is fetched.
  device.store("cache2/local.index", "2 ani/a.png\n");
  run();
  EXPECT_EQ(content.asked, Names{"ruvedirido.rev"});

  device.store("cache2/local.index", "");
  device.store("cache2/local.indexbak", "");
  // With both emptied, the shipped record at revision 1 is all that is left, and the index and
  // a.png are fetched again.
  run();
  EXPECT_EQ(content.asked, (Names{"ruvedirido.rev", "ruvedirido.idx.2", "ani/a.png.2"}));
}

TEST_F(UpdaterTest, RunsTakeTurnsAndAFailedOneFreesTheQueue) {
  content.publish(2, {"ani/a.png"});
  Updater updater(files, content, settings);
  Names ended;
  const auto note = [&](std::string name) {
    return [&ended, name](const UpdateError& error) { ended.push_back(name + error.value_or("")); };
  };
  content.down = true;
  updater.update({}, [&](const UpdateError& error) {
    note("first ")(error);
    content.down = false;
    // Queued from inside the callback of a failed run, with the second already waiting, so it
    // comes last.
    updater.update({.notUpdateIndex = true}, note("third"));
  });
  updater.update({}, note("second"));
  EXPECT_EQ(content.asked.size(), 1U);
  settle();
  EXPECT_EQ(ended, (Names{"first 404 Not Found", "second", "third"}));
  EXPECT_EQ(std::ranges::count(content.asked, "ani/a.png.2"), 1);
}

TEST_F(UpdaterTest, AHandlerThatThrowsFailsItsOwnRunAndNoOther) {
  content.publish(2, {"ani/a.png"});
  Updater updater(files, content, settings);
  Names ended;
  const auto note = [&](const UpdateError& error) { ended.push_back(error.value_or("ok")); };
  const auto fail = [](const auto&...) { throw std::runtime_error("thrown"); };
  // A completion callback that throws has nowhere to report to, so this run leaves no entry in
  // ended; the next one must still start.
  updater.update({.notUpdateIndex = true}, fail);
  updater.update({.onIndexDone = fail}, note);
  updater.update({.onFileDone = fail}, note);
  updater.update({}, fail);
  updater.update({}, note);
  settle();
  EXPECT_EQ(ended, (Names{"thrown", "thrown", "ok"}));
}

// Each round starts with a fresh device and lets one more disk change through than the last, until
// a run finishes uncut.
TEST(Updater, CutOffAtEveryFileOperationItResumesAndLeavesNoTornFile) {
  bool wasCut = true;
  for (int changes = 0; wasCut; ++changes) {
    SCOPED_TRACE(changes);
    Installed game;
    game.content.publish(2, {"ani/a.png"});
    game.run();
    game.content.publish(3, game.paths);

    support::FailingDisk disk(changes);
    // Shares the device's storage with game.files, which then plays the restarted game on a disk
    // that works.
    kivo::Files failing(game.device.package(), game.device.storage(), disk);
    const UpdateError error = game.run(failing);
    wasCut = disk.wasCut();
    EXPECT_EQ(error.value_or("").starts_with("Cannot write uri @data://cache2/"), wasCut);

    kivo::ResourceFilter resources(game.files);
    preferDownloads(resources);
    for (const std::string& path : game.paths) {
      // Before the run a.png was at 2 and the others at 1, so any whole revision will do, but a
      // partial file matches none.
      EXPECT_THAT(game.files.read(path),
                  testing::AnyOf(FakeContent::contentOf(path, 1), FakeContent::contentOf(path, 2),
                                 FakeContent::contentOf(path, 3)));
    }

    // Read before the next run, which empties the journal. It names the files that the cut run had
    // finished, and none of them may be asked for again.
    const RevisionIndex journalled = parseJournal(game.device.stored("cache2/local.index.tmp").value_or(""));
    EXPECT_EQ(game.run(), std::nullopt);
    for (const auto& entry : journalled)
      EXPECT_THAT(game.content.asked, testing::Not(testing::Contains(entry.first + ".3")));
    for (const std::string& path : game.paths) EXPECT_EQ(game.files.read(path), FakeContent::contentOf(path, 3));
    EXPECT_EQ(game.device.stored("cache2/local.index.tmp"), "");
  }
}

TEST(SpeedText, StepsUpAtAThousand) {
  EXPECT_EQ(speedText(999), "999.00B/s");
  // The unit changes at 1000 but the division is by 1024: 1000 / 1024 is 0.98, and 2,000,000 /
  // 1,048,576 is 1.91.
  EXPECT_EQ(speedText(1000), "0.98K/s");
  EXPECT_EQ(speedText(2'000'000), "1.91M/s");
}

}  // namespace
}  // namespace rozu
