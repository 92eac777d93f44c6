/*
 * Checks the alarms that remind a player, the launch actions that are carried out and the
 * registration for pushes. Alarms are posted as JSON with an id and a delay in milliseconds;
 * takeAlarms() reads and clears them, so each expectation covers only what is new. Launch actions
 * go the other way, from the phone through start() to a banner whose yes can reach the server.
 */
#include "services_fixture.h"

namespace rozu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHour = 3600;

struct RemindersTest : ServicesTest {
  /// "ID DELAY" for each alarm since the last call.
  Lines takeAlarms() {
    Lines lines;
    for (const std::string& json : std::exchange(phone.alarms, {})) {
      const auto alarm = protocol::JsonDocument::parse(json).value();
      EXPECT_TRUE(alarm.root()["text"].text()) << "the template's other fields pass through";
      lines.push_back(alarm.root()["id"].text().value() + " " + alarm.root()["delay"].text().value());
    }
    return lines;
  }
};

/// Local time jumps an hour ahead soon after the start.
struct SpringClock final : base::WallClock {
  double now() const override { return base::SteppedClock::kDefaultStart; }
  int utcOffset() const override { return kHour; }
  int utcOffsetAt(std::int64_t time) const override { return time > seconds() + kHour ? 2 * kHour : kHour; }
};

TEST_F(RemindersTest, TicketRemindersFallOnLocalNoonAndEvening) {
  const auto expectHours = [this](const base::WallClock& local, std::int64_t first, std::int64_t second) {
    const ServiceEnvironment environment{kivo::Os::Android, "",      files,     local, debugcfg,
                                         configs,           network, analytics, phone, *this};
    Reminders(environment, services->gcm).ticketTip();
    EXPECT_THAT(takeAlarms(), ElementsAre(fmt::format("20001 {}", first * kHour * 1000),
                                          fmt::format("20002 {}", second * kHour * 1000)))
        << "UTC offset " << local.utcOffset();
  };
  constexpr double kNoonUtc = base::SteppedClock::kDefaultStart;
  // The first 12 hours lead from the start to midnight UTC. At UTC-4 it is 20:00 there by then, so
  // noon is 16 hours on and 18:00 is 22 on.
  expectHours(base::SteppedClock(kNoonUtc, -4 * kHour), 12 + 16, 12 + 22);
  expectHours(base::SteppedClock(kNoonUtc, 8 * kHour), 12 + 4, 12 + 10);
  // At UTC-10 that midnight is 14:00, so the evening comes first and takes the lower id.
  expectHours(base::SteppedClock(kNoonUtc, -10 * kHour), 12 + 4, 12 + 22);
  expectHours(base::SteppedClock(kNoonUtc, -6 * kHour), 12 + 18, 12 + 24);
  // Delays are whole hours: from 05:30, 7 hours lead to 12:30.
  expectHours(base::SteppedClock(kNoonUtc, 5 * kHour + kHour / 2), 12 + 7, 12 + 13);
  expectHours(base::SteppedClock(kNoonUtc + 12 * kHour, 12 * kHour), 0, 6);
  // The offset in force at the reminder counts: with two hours, noon is 10 hours after midnight
  // UTC; with the present one hour it would be 11.
  expectHours(SpringClock(), 12 + 10, 12 + 16);
}

TEST_F(RemindersTest, DayRemindersComeWithInitAndEnergyWithPause) {
  services->reminders.init();
  EXPECT_THAT(takeAlarms(), ElementsAre("20004 345600000", "20007 604800000", "20001 86400000", "20002 108000000"));

  network.userinfo.energy_time = 12.0004;
  // The wait is rounded up to a millisecond, and each missing point after the first adds 600
  // seconds: 2 of 5 points give 12001 + 2 * 600000 = 1212001. At 5 nothing is missing, so the
  // ticket reminder comes first.
  for (const auto& [points, first] : {std::pair{4, "20003 12001"}, {2, "20003 1212001"}, {5, "20001 86400000"}}) {
    network.userinfo.energy_num = points;
    services->reminders.pause();
    EXPECT_EQ(takeAlarms().at(0), first);
  }
}

TEST_F(RemindersTest, OnlyAFriendsChallengeIsCarriedOut) {
  server.answers["user.getFriendUserInfo"] = R"("nickname":"Ann")";
  for (const char* action :
       {"{", "[]", R"({"type":"gift","data":{"userid":"u2"}})", R"({"type":"friend"})",
        R"({"type":"friend","data":"{"})", R"({"type":"friend","data":{"clubId":2}})",
        R"({"type":"friend","data":{"userid":"u2","clubId":8}})", R"({"type":"friend","data":{"userid":"u2"}})",
        R"({"type":"friend","data":"{\"userid\":\"u2\",\"clubId\":3}"})"}) {
    phone.launchAction = action;
    services->reminders.start();
    settle();
  }
  // Only the last two name a user and a usable club: a missing clubId means club 1, and data may
  // also be JSON inside a string.
  EXPECT_THAT(player.shown, ElementsAre("banner 6002 Ann club 1", "banner 6002 Ann club 3"));

  player.no();
  player.yes();
  player.matchmaking.friendGame.value().apply({});
  settle();
  EXPECT_EQ(server.count("play.rejectFriendGame"), 0);
  EXPECT_EQ(server.last("play.acceptFriendGame")["clubId"].integer(), 3);
}

TEST_F(RemindersTest, OnlyAndroidRegistersAndSchedules) {
  services->gcm.registerDevice();
  // A failed registration binds nothing, so sns.bindgcm is counted once.
  phone.registrations.answer("no service", "");
  services->gcm.registerDevice();
  phone.registrations.answer(std::nullopt, "device");
  settle();
  EXPECT_EQ(server.count("sns.bindgcm"), 1);
  EXPECT_EQ(server.last("sns.bindgcm")["locale"].text(), "de-DE");

  runOn(kivo::Os::Ios);
  services->gcm.registerDevice();
  services->reminders.init();
  EXPECT_THAT(phone.registrations.callbacks, IsEmpty());
  EXPECT_THAT(phone.alarms, IsEmpty());
}

}  // namespace
}  // namespace rozu
