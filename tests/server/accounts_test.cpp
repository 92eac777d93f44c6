/*
 * Runs scripted clients against real servers on a clock that the tests move by hand. The tests
 * follow an account from the gate and login through levels, gifts, check-ins and lessons, mostly
 * through requests and pushed messages. Some reach into the server's world directly, to prepare an
 * account, count database commits or force a change to fail. An error code of 0 means that the
 * request was served.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/messages/friends.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/school.h"
#include "protocol/messages/session.h"
#include "protocol/messages/shop.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using support::ScriptedClient;
using testing::ElementsAre;
using testing::Pair;

constexpr double kDay = 86400;

// GoogleTest constructs this fixture anew for each test.
struct AccountsTest : testing::Test, support::SteppedServers {};

TEST_F(AccountsTest, TheGateNamesTheGameServerAndHangsUp) {
  FrameParser parser;
  // Reading ends only when the gate closes the connection, so reaching the next line already shows
  // that it hangs up.
  parser.push(support::RawClient(servers->ports().gate, pump()).readToEnd());
  const auto answer = decodeAs<GateAnswer>(parser.poll().value().fields()).value();
  EXPECT_EQ(answer.host, "127.0.0.1");
  EXPECT_EQ(answer.port, servers->ports().game);
}

TEST_F(AccountsTest, BeforeALoginOnlyTheWaysInAreServed) {
  ScriptedClient& client = connect();
  EXPECT_EQ(client.errOf(VersionCheck{}), 0);
  EXPECT_EQ(client.errOf(Ping{}), 0);
  // These two are let through and fail on their own empty arguments, unlike the requests below,
  // which are turned away for lack of a login.
  EXPECT_EQ(client.errOf(ConnResume{}), kUnknownSession);
  EXPECT_EQ(client.errOf(UserRelogin{}), kNoSuchUser);
  EXPECT_EQ(client.errOf(UserGetInfo{}), kNotLoggedIn);
  EXPECT_EQ(client.errOf(PlayApply{.id = 1}), kNotLoggedIn);
}

TEST_F(AccountsTest, AClientTooOldToBeServedGetsNothingMoreOnItsConnection) {
  // Valid credentials are made first, so that the refusals below can only come from the version.
  const Login known = player().login;
  for (const VersionCheck& old :
       {VersionCheck{.Package = VersionCheck().Package - 1}, VersionCheck{.Version = VersionCheck().Version - 1}}) {
    ScriptedClient& client = connect();
    EXPECT_EQ(client.errOf(old), kUpdateRequired);
    // Naming the current version afterwards does not redeem the connection.
    EXPECT_EQ(client.errOf(VersionCheck{}), kUpdateRequired);
    EXPECT_EQ(client.errOf(UserGuest{}), kUpdateRequired);
    EXPECT_EQ(client.errOf(UserRelogin{known.uid, known.authid}), kUpdateRequired);
    EXPECT_EQ(client.errOf(ConnResume{known.sid}), kUpdateRequired);
    EXPECT_EQ(client.errOf(UserGetInfo{}), kUpdateRequired);
  }
  // The same session opens on a new connection, so the refused attempts have not used it up.
  EXPECT_EQ(connect().errOf(ConnResume{known.sid}), 0);
}

TEST_F(AccountsTest, AGuestComesBackAfterARestartWithNoSecretOnDisk) {
  ScriptedClient& first = connect();
  const Login guest = first.call(UserGuest{});
  const auto info = first.info();
  EXPECT_EQ(info._id, guest.uid);
  EXPECT_EQ(info.nickname, "*" + guest.uid);
  EXPECT_EQ(info.gold, configs().checkin.welcome.gold);
  EXPECT_EQ(info.energy, configs().energy.full());
  EXPECT_EQ(guest.newAccountTime, clock.seconds());

  restart();
  std::string stored;
  for (const auto& file : std::filesystem::directory_iterator(folder.path() / "data")) stored += *base::readFile(file);
  // Finding the nickname shows that the stored bytes can be searched as they are. Without that,
  // not finding the credentials would prove nothing.
  EXPECT_NE(stored.find(info.nickname), std::string::npos);
  EXPECT_EQ(stored.find(guest.authid), std::string::npos);
  EXPECT_EQ(stored.find(guest.sid), std::string::npos);

  // The old connection went to the servers before the restart, so a new one is needed.
  ScriptedClient& second = connect();
  EXPECT_EQ(second.errOf(ConnResume{guest.sid}), 0);
  EXPECT_EQ(second.info()._id, guest.uid);
  EXPECT_EQ(second.call(UserRelogin{guest.uid, guest.authid}).authid, guest.authid);
  // Logging in again on the connection that already holds the account must not kick that
  // connection itself.
  EXPECT_FALSE(second.takePush<Kick>());
}

TEST_F(AccountsTest, ACredentialOpensOnlyItsOwnAccount) {
  const Login ann = player().login;
  const Login bob = player().login;
  ScriptedClient& thief = connect();
  // Tried in turn are another account's authid, a session id in place of the authid, no authid,
  // and an authid in place of the session id.
  EXPECT_EQ(thief.errOf(UserRelogin{ann.uid, bob.authid}), kBadCredential);
  EXPECT_EQ(thief.errOf(UserRelogin{ann.uid, ann.sid}), kBadCredential);
  EXPECT_EQ(thief.errOf(UserRelogin{ann.uid}), kBadCredential);
  EXPECT_EQ(thief.errOf(ConnResume{ann.authid}), kUnknownSession);
  EXPECT_EQ(thief.errOf(UserGetInfo{}), kNotLoggedIn);
}

TEST_F(AccountsTest, ALoginKicksTheOtherConnectionButAResumeOnlyClosesIt) {
  ScriptedClient& phone = player();
  ScriptedClient& tablet = loginWith(phone.login.uid, phone.login.authid);
  EXPECT_TRUE(phone.takePush<Kick>());
  EXPECT_TRUE(phone.isClosed());
  // The second login has also ended the first session, so its sid can no longer be resumed.
  EXPECT_EQ(connect().errOf(ConnResume{phone.login.sid}), kUnknownSession);

  ScriptedClient& tabletAgain = connect();
  EXPECT_EQ(tabletAgain.errOf(ConnResume{tablet.login.sid}), 0);
  // A resume takes over the same session, so the old connection closes without being told of a
  // kick.
  EXPECT_FALSE(tablet.takePush<Kick>());
  EXPECT_TRUE(tablet.isClosed());
  EXPECT_EQ(tabletAgain.info()._id, phone.login.uid);
}

TEST_F(AccountsTest, OthersSeeOnlyPublicFields) {
  const Login ann = player([](Account& account) { account.level = 4; }).login;
  ScriptedClient& bob = player();
  const auto ticket = bob.send(UserGetFriendUserInfo{ann.uid});
  // The answer is awaited as the full record on purpose. A private field that had been sent would
  // show up here, while one left out keeps its default.
  const auto everything = bob.await(ScriptedClient::Ticket<UserInfoReply>{ticket.seqid});
  EXPECT_EQ(everything.level, 4);
  EXPECT_EQ(everything.rmb, 0);
  EXPECT_TRUE(everything.cue.empty());
  // An id that is not a plain number names no user.
  EXPECT_EQ(bob.errOf(UserGetFriendUserInfo{"1 OR 1"}), kNoSuchUser);
}

TEST_F(AccountsTest, ALevelIsBoughtWithExperienceOnce) {
  const auto& table = configs().exp;
  // Just enough for two levels and one point over, which must be what remains at the end.
  ScriptedClient& ann = player([&](Account& account) { account.exp = table.need(1) + table.need(2) + 1; });
  EXPECT_TRUE(ann.call(UserUpgrade{1}).ok);
  // The request names the level being left, so repeating it after the step up is refused instead
  // of buying another level.
  EXPECT_EQ(ann.errOf(UserUpgrade{1}), kNotDue);
  EXPECT_TRUE(ann.call(UserUpgrade{2}).ok);
  EXPECT_EQ(ann.errOf(UserUpgrade{3}), kNotDue);
  EXPECT_EQ(ann.info().level, 3);
  EXPECT_EQ(ann.info().exp, 1);
}

TEST_F(AccountsTest, TutorialGiftsComeOnce) {
  ScriptedClient& ann = player();
  // Each step is reported twice. The repeat succeeds as well, but the amounts below show a single
  // gift.
  for (const int step : {1, 15, 1, 15}) EXPECT_TRUE(ann.call(GuideFinish{step}).ok);
  EXPECT_EQ(ann.errOf(GuideFinish{1'000'000}), kBadArguments);
  const auto info = ann.info();
  EXPECT_THAT(info.skill, ElementsAre(Pair(1, 5), Pair(2, 5), Pair(3, 5)));
  EXPECT_THAT(info.cue, ElementsAre(Pair(kStarterCue, 1), Pair(kRaduzuCue, 1)));
  EXPECT_THAT(info.guide, ElementsAre(Pair(1, true), Pair(15, true)));
}

TEST_F(AccountsTest, ARequestThatChangesNothingCommitsNothing) {
  ScriptedClient& ann = player();
  Database& database = servers->world().database;
  const auto commitsOf = [&](const std::function<void()>& work) {
    const std::int64_t before = database.commits();
    work();
    // The difference of the counter covers only the commits made while work runs.
    return database.commits() - before;
  };
  const int starterCue = GoodsId::of(GoodsKind::Cue, kStarterCue).value;
  EXPECT_EQ(commitsOf([&] { EXPECT_TRUE(ann.call(GuideFinish{1}).ok); }), 1);
  // What is so already is answered as before, and written nowhere.
  EXPECT_EQ(commitsOf([&] { EXPECT_TRUE(ann.call(GuideFinish{1}).ok); }), 0);
  EXPECT_EQ(commitsOf([&] { EXPECT_EQ(ann.errOf(FriendDelete{"1"}), 0); }), 0);
  EXPECT_EQ(commitsOf([&] { EXPECT_EQ(ann.errOf(ShopUse{starterCue}), 0); }), 0);
  // A transaction whose statement matches no row does not count as a commit either.
  EXPECT_EQ(commitsOf([&] { database.transact([&] { database.run("DELETE FROM holdings WHERE user = 0"); }); }), 0);
}

TEST_F(AccountsTest, FreeChipsFollowTheirCountdown) {
  const auto& gift = configs().checkin.freeChips;
  ScriptedClient& broke = player([](Account& account) { account.gold = 0; });
  EXPECT_EQ(broke.errOf(GiftDrawGold{}), 0);
  clock.advance(gift.intervalSeconds - 1);
  // The countdown is in milliseconds: one second before the end it reads 1000 and the gift is
  // still refused, while exactly at the end it is granted.
  EXPECT_EQ(broke.info().drawGoldTime, 1000);
  EXPECT_EQ(broke.errOf(GiftDrawGold{}), kNotDue);
  clock.advance(1);
  EXPECT_EQ(broke.errOf(GiftDrawGold{}), 0);
  EXPECT_EQ(broke.info().gold, 2 * gift.gold);
}

TEST_F(AccountsTest, CheckinWaitsForTheWelcomeThenRunsThroughTheWeek) {
  // Starting without tickets makes the final amount equal to the sum of the rewards.
  ScriptedClient& ann = player([](Account& account) { account.ticket = 0; });
  EXPECT_EQ(ann.errOf(CheckinCanCheckin{}), kNotDue);
  ann.call(GuideFinish{1});

  int tickets = 0;
  // The week starts over after its seventh day. Asking does not use up the day, but checking in
  // does, until the clock has moved on.
  for (const int day : {1, 2, 3, 4, 5, 6, 7, 1, 2}) {
    EXPECT_EQ(ann.call(CheckinCanCheckin{}).total, day);
    EXPECT_EQ(ann.errOf(CheckinCheckin{}), 0);
    EXPECT_EQ(ann.errOf(CheckinCheckin{}), kNotDue);
    EXPECT_EQ(ann.errOf(CheckinCanCheckin{}), kNotDue);
    tickets += configs().checkin.rewardOf(day)->pay;
    clock.advance(kDay);
  }
  EXPECT_EQ(ann.info().ticket, tickets);
  // The loop already ended one day ahead, so this second advance skips a whole day and the count
  // falls back to 1.
  clock.advance(kDay);
  EXPECT_EQ(ann.call(CheckinCanCheckin{}).total, 1);
}

TEST_F(AccountsTest, LessonsKeepTheirBestStarsAndEarnPacksCupsAndAchievements) {
  ScriptedClient& ann = player();
  for (const SchoolUnlock bad : {SchoolUnlock{0, 1}, SchoolUnlock{88, 1}, SchoolUnlock{1, 4}, SchoolUnlock{1, -1}}) {
    EXPECT_EQ(ann.errOf(bad), kBadArguments);
  }
  // Two stars remain after a worse repeat, since only the best result is kept.
  for (const int stars : {1, 2, 1}) EXPECT_TRUE(ann.call(SchoolUnlock{1, stars}).ok);
  EXPECT_THAT(ann.call(SchoolGetList{}).school, ElementsAre(Pair(1, 2)));
  EXPECT_EQ(ann.errOf(SchoolUnpack{2}), kNotDue);

  for (int lesson = 2; lesson <= 12; ++lesson) ann.call(SchoolUnlock{lesson, 3});
  EXPECT_TRUE(ann.call(SchoolUnpack{2}).ok);
  // Eleven lessons with 3 stars and the first with 2 make 35. The award is refused until the next
  // line lifts the first lesson to 3 and the total to 36.
  EXPECT_EQ(ann.errOf(SchoolAward{1}), kNotDue);
  ann.call(SchoolUnlock{1, 3});
  // Claiming again succeeds, but the record still shows a single award, and no further achievement
  // is pushed.
  for (int time = 0; time < 2; ++time) EXPECT_TRUE(ann.call(SchoolAward{1}).ok);

  const auto info = ann.info();
  EXPECT_EQ(info.schoolstars, 36);
  EXPECT_THAT(info.schoolpack, ElementsAre(Pair(1, 1), Pair(2, 1)));
  EXPECT_THAT(info.schoolaward, ElementsAre(Pair(1, 1)));
  EXPECT_THAT(info.achievement, ElementsAre(Pair(11, 1), Pair(12, 1)));
  EXPECT_EQ(ann.takePush<AddAchievement>().value().id, 11);
  EXPECT_EQ(ann.takePush<AddAchievement>().value().id, 12);
  EXPECT_FALSE(ann.takePush<AddAchievement>());
}

TEST_F(AccountsTest, ARefusedChangeLeavesNoTraceEvenOfWhatWentWellInsideIt) {
  ScriptedClient& ann = player();
  ScriptedClient& bob = player();
  Accounts& accounts = servers->world().accounts;
  const auto overspend = [&](Account& account) {
    // The inner change to the other account succeeds by itself. The overdraft after it makes the
    // outer change fail, and both have to be undone together.
    accounts.change(parseUserId(bob.login.uid), [](Account& other) { other.win = 1; });
    account.rmb -= 1'000'000;
  };
  EXPECT_THROW(accounts.change(parseUserId(ann.login.uid), overspend), Refusal);
  EXPECT_EQ(ann.info().rmb, configs().checkin.welcome.rmb);
  EXPECT_EQ(bob.info().info.win, 0);
  // A later change that goes through would give anything still queued from the refused one a
  // chance to be sent, so the other player is checked after it.
  ann.call(GuideFinish{1});
  EXPECT_FALSE(bob.takePush<AddAchievement>());
}

TEST_F(AccountsTest, TheRecordFollowsTheClock) {
  const Timestamp now = timestamp(clock);
  ScriptedClient& ann = player([&](Account& account) {
    EXPECT_TRUE(account.set("curscore", "700") && account.set("offerEndsAt.2", std::to_string(now + 90'000)));
    // An unknown name, a value that is no number and a key that is no number are all refused.
    EXPECT_FALSE(account.set("charm", "1") || account.set("gold", "many") || account.set("skill.x", "1"));
    account.energyFullAt = now + 900'000;
  });
  clock.advance(60);
  // Energy is held as milliseconds towards full: 900,000 were missing, and 60 seconds later
  // 840,000 still are.
  EXPECT_EQ(ann.info().energy, configs().energy.full() - 840'000);
  // The offer had 90 seconds to run, and the remainder is reported in seconds, 90 - 60 = 30.
  EXPECT_THAT(ann.info().ticketmultie, ElementsAre(Pair(2, 30)));

  clock.advance(7 * kDay);
  const auto info = ann.info();
  EXPECT_EQ(info.energy, configs().energy.full());
  EXPECT_TRUE(info.ticketmulti.empty());
  // When the week turns, the current score becomes the last one. A second week without play pushes
  // that out too.
  EXPECT_EQ(info.weeklyScore().curscore, 0);
  EXPECT_EQ(info.weeklyScore().lastscore, 700);
  clock.advance(7 * kDay);
  EXPECT_EQ(ann.info().weeklyScore().lastscore, 0);
}

TEST_F(AccountsTest, ASecondServerCannotShareTheData) {
  // The fixture's own servers are still running on this folder, so the constructor has to throw.
  const Options same{.dataDir = folder.path() / "data", .resourceDir = support::sourceDir() / "assets"};
  EXPECT_THROW(Servers(same, clock, 1), DatabaseError);
}

}  // namespace
}  // namespace server
