/*
 * Checks the player's settings and progress as they are kept in small table files on the device.
 * Setters write through to storage, so a second Record built on the same files stands for a
 * restart of the game. Unreadable files count as absent and give defaults. The last case cuts a
 * write short at each possible point to show that the stored credential stays whole.
 */
#include "game/shell/record.h"

#include <gtest/gtest.h>

#include "support/device_storage.h"
#include "support/failing_disk.h"

namespace rozu {
namespace {

class RecordTest : public testing::Test {
 protected:
  support::DeviceStorage device;
  // Built from device's folders, so it has to be declared after device.
  kivo::Files files{device.package(), device.storage()};
};

TEST_F(RecordTest, AMissingOrDamagedFileGivesTheDefaults) {
  // The text breaks off after musicOn=0, and that value must not be salvaged: music stays on. The
  // other file holds code, not data.
  device.store("config.dat", "return {musicOn=0,hand=");
  device.store("auth.dat", "return os.remove('x')");
  const Record record(files);
  EXPECT_TRUE(record.isMusicOn() && record.isSoundOn() && record.isTouchOn());
  EXPECT_EQ(record.getLOrR(), Hand::Left);
  EXPECT_EQ(record.getPoolControl(), AimSpeed::Common);
  EXPECT_EQ(record.locale(), "zh-CN");
  EXPECT_EQ(record.getpush(), RateUsState{});
  EXPECT_FALSE(record.getGuestAuth());
  EXPECT_TRUE(record.getSchool().empty());
}

TEST_F(RecordTest, AGuestCredentialWithoutAnAuthidCountsForNothing) {
  device.store("auth.dat", R"(return {guest={uid="1042",authid=""}})");
  Record record(files);
  EXPECT_FALSE(record.getGuestAuth());
  record.saveGuestAuth({"1042", "secret"});
  // An empty authid is ignored on saving too, so the credential of 1042 is not overwritten.
  record.saveGuestAuth({"1043", ""});
  EXPECT_EQ(record.getGuestAuth(), (GuestAuth{"1042", "secret"}));
  EXPECT_EQ(Record(files).getGuestAuth(), (GuestAuth{"1042", "secret"}));
}

TEST_F(RecordTest, EverythingSurvivesARestart) {
  // 0.5 counts as on and 0 as off; 4 is no known speed and falls back to Common.
  device.store("config.dat", R"(return {locale="fr",musicOn=0.5,soundOn=0,poolControl=4})");
  // Only one field is set: the others must come back absent, not as zero.
  const RateUsState declined{std::nullopt, 2, std::nullopt, std::nullopt};
  Record before(files);
  EXPECT_TRUE(before.isMusicOn());
  EXPECT_EQ(before.getPoolControl(), AimSpeed::Common);
  before.setMusicOn(false);
  before.setTouchPoint(false);
  before.setLOrR(Hand::Right);
  before.setPoolControl(AimSpeed::Fast);
  before.setpush(declined);
  before.saveGuestAuth({"1042", "secret"});
  before.saveSchool(1, {5, 1});
  before.saveSchool(7, {3, 2});
  // The later result replaces the earlier one even though it is lower.
  before.saveSchool(1, {2, 0});
  before.setGuided(GuideFlag::GlobalClub);

  const Record after(files);
  EXPECT_FALSE(after.isMusicOn() || after.isSoundOn() || after.isTouchOn());
  EXPECT_EQ(after.getLOrR(), Hand::Right);
  EXPECT_EQ(after.getPoolControl(), AimSpeed::Fast);
  EXPECT_EQ(after.locale(), "fr");
  EXPECT_EQ(after.getpush(), declined);
  EXPECT_EQ(after.getGuestAuth(), (GuestAuth{"1042", "secret"}));
  EXPECT_EQ(after.getSchool(), (std::map<int, LessonResult>{{1, {2, 0}}, {7, {3, 2}}}));
  EXPECT_EQ(after.getGuide(), std::set{GuideFlag::GlobalClub});

  // Lesson 1 falls in the list part and is written without a key; 7 needs one.
  EXPECT_EQ(device.stored("school.dat"), "return {{2,0},[7]={3,2}}");
  // Files already stored are read by these key names, so changing a spelling would lose their
  // flags.
  EXPECT_EQ(device.stored("guide.dat"), "return {globaclub=true}");
  EXPECT_EQ(device.stored("auth.dat"), R"(return {guest={uid="1042",authid="secret"}})");
  using std::filesystem::perms;
  // The file holds a credential, so other users of the system get no access.
  EXPECT_EQ(std::filesystem::status(device.storage() / "auth.dat").permissions(),
            perms::owner_read | perms::owner_write);
}

TEST_F(RecordTest, AWriteCutOffAtAnyPointLeavesTheOldRecordOrTheNew) {
  const GuestAuth older{"1", "old"};
  const GuestAuth newer{"2", "new"};
  // Allows one more disk change on each pass until the save gets through uncut, which is what ends
  // the loop.
  for (int changes = 0;; ++changes) {
    // Goes through the working disk, so each pass starts from the older credential.
    Record(files).saveGuestAuth(older);
    support::FailingDisk disk(changes);
    kivo::Files failing(device.package(), device.storage(), disk);
    Record record(failing);
    record.saveGuestAuth(newer);
    // Memory takes the new credential even when the write fails.
    EXPECT_EQ(record.getGuestAuth(), newer);
    // A half-written file would give no credential at all, which matches neither side.
    EXPECT_EQ(Record(files).getGuestAuth(), disk.wasCut() ? older : newer) << changes;
    if (!disk.wasCut()) break;
  }
}

}  // namespace
}  // namespace rozu
