/*
 * Checks what the client's requests send and what their replies change in the shared userinfo. A
 * test logs in, sets the scripted server's answers, calls a request and lets it settle, then looks
 * at the callbacks noted in `heard`, the commands the server received and the fields of userinfo.
 * Several tests turn on the order of those callbacks or on a request that must not be sent at all.
 */
#include "support/network_fixture.h"

namespace rozu {
namespace {

class RequestsTest : public NetworkTest {
 protected:
  void SetUp() override { logIn(); }

  // Sets the answer for later calls of user.get_info. The id "u1" is that of the account already
  // logged in, so fields left out here keep their values; another id would clear them.
  void serveRecord(std::string_view fields) {
    server.answers["user.get_info"] = fmt::format(R"("_id":"u1",{})", fields);
  }

  /// The `id` of every request for `cmd`.
  std::vector<std::int64_t> idsOf(std::string_view cmd) const {
    std::vector<std::int64_t> ids;
    for (const auto& request : server.requests) {
      if (request.cmd == cmd) ids.push_back(request.fields()["id"].integer().value_or(0));
    }
    return ids;
  }

  UserInfo& userinfo = network.userinfo;
};

TEST(UserInfo, ReadsTheEnergyAndGainsNoPointOnTheNextFrame) {
  struct Case {
    std::int64_t energy;
    int points;
    double seconds;
  };
  // Energy comes in milliseconds, 600'000 to a point. 2'100'000 makes 3 points with 300'000 left
  // over, so the next is 300 s away. Part seconds round up: 1'800'300 leaves 599.7 s, shown as
  // 600, and 2'999'001 leaves 0.999 s, shown as 1. From 5 points on there is nothing to wait for.
  for (const Case& row : {Case{0, 0, 600}, Case{2'100'000, 3, 300}, Case{1'800'000, 3, 600}, Case{1'800'300, 3, 600},
                          Case{2'999'001, 4, 1}, Case{3'000'000, 5, 0}, Case{9'000'000, 5, 0}}) {
    UserInfo userinfo;
    userinfo.setEnergy(row.energy, {.secondPerEnergy = 600'000, .maxEnergy = 5});
    EXPECT_EQ(userinfo.energy_time, row.seconds) << row.energy;
    userinfo.advance(base::kTickStep);
    EXPECT_EQ(userinfo.energy_num, row.points) << row.energy;
  }
}

TEST_F(RequestsTest, TheRecordsClocksRunOnceHoweverOftenItIsRefreshed) {
  // The first two values are in milliseconds and the ticket times in seconds. The energy is 3
  // points with 300 s to the next, and the 90.5 s for the gold stand at 30.5 after a minute.
  serveRecord(R"("energy":2100000,"drawGoldTime":90500,"ticketmultie":{"2":3600,"3":10})");
  network.user.get_info();
  run(60);
  EXPECT_NEAR(userinfo.drawGoldTime, 30.5, 0.2);
  EXPECT_EQ(userinfo.ticketmultie[3], 0);
  EXPECT_EQ(userinfo.gold, 100) << "not in the reply, so kept";
  // The total is now 299.5 s, half a second short of the fourth point. One second later the point
  // is there and the next count stands at 599.5 s.
  run(239.5);
  EXPECT_EQ(userinfo.energy_num, 3);
  run(1);
  EXPECT_EQ(userinfo.energy_num, 4);
  EXPECT_NEAR(userinfo.energy_time, 599.5, 0.2);
  EXPECT_NEAR(userinfo.ticketmultie[2], 3299.5, 0.2);
  EXPECT_EQ(userinfo.drawGoldTime, 0);
}

TEST_F(RequestsTest, TheRecordRefreshesEveryTenMinutesButNotAtATable) {
  run(599);
  EXPECT_EQ(server.count("user.get_info"), 0);
  run(1);
  EXPECT_EQ(server.count("user.get_info"), 1);
  player.screen = "ui.mode_ingameendless";
  // At a table a refresh is dropped without calling back, and so is the timed one that falls due
  // in the next 601 s. Only the call with `true` goes through.
  network.user.get_info(note("skipped"));
  run(601);
  network.user.get_info(note("active"), true);
  settle();
  EXPECT_EQ(heard, Lines{"active:"});
  EXPECT_EQ(server.count("user.get_info"), 2);
}

TEST_F(RequestsTest, OneRefreshTimerRunsOverRefreshesAndReconnects) {
  network.user.get_info();
  settle();
  server.drop();
  network.shop.buy(1, {});
  settle();
  // Taken after the reconnect, which refreshes the record too. If each refresh had started a timer
  // of its own, the next 600 s would add more than one.
  const int refreshes = server.count("user.get_info");
  run(600);
  EXPECT_EQ(server.count("user.get_info"), refreshes + 1);
  run(600);
  EXPECT_EQ(server.count("user.get_info"), refreshes + 2);
}

TEST_F(RequestsTest, AReplyLostWithTheLinkIsMadeGoodByTheRecordAfterTheResume) {
  network.gift.drawGold(note("draw"));
  settle();
  serveRecord(R"("gold":300)");  // The server paid, but its answer never arrives.
  server.drop();
  settle();
  // The drop alone fetches nothing. The new balance comes with the refresh that follows the
  // resume, and it takes the next request to open the link.
  EXPECT_EQ(userinfo.gold, 100);
  network.shop.buy(1, {});
  settle();
  EXPECT_EQ(heard, Lines{"draw:disconnected"});
  EXPECT_EQ(userinfo.gold, 300);
}

TEST_F(RequestsTest, AllWhoJoinARefreshLearnOfTheFirstLevelGained) {
  // Enough experience for two levels with 5 to spare, so the record climbs from 1 to 3 by two
  // upgrade requests, each naming the level it leaves. Both callers share one get_info and are
  // told of level 2 only, before the second upgrade is done.
  serveRecord(fmt::format(R"("level":1,"exp":{})", configs.exp().need(1) + configs.exp().need(2) + 5));
  server.answers["user.upgrade"] = R"("ok":true)";
  network.updateInfoEvent.add([this] { heard.push_back(fmt::format("at {}", userinfo.level)); });
  const auto noteLevel = [this](std::optional<int> level) { heard.push_back(fmt::format("up {}", level.value_or(0))); };
  network.user.get_info(note("a"), false, noteLevel);
  network.user.get_info(note("b"), false, noteLevel);
  settle();
  EXPECT_EQ(heard, (Lines{"at 1", "a:", "b:", "at 2", "up 2", "up 2", "at 3"}));
  EXPECT_EQ(server.commands(), (Lines{"user.get_info", "user.getAccountInfo", "user.upgrade", "user.upgrade"}));
  EXPECT_EQ(server.last("user.upgrade")["level"].integer(), 2);
  EXPECT_EQ(userinfo.exp, 5);

  heard.clear();
  // At level 100 no upgrade is asked for, whatever the experience. A failed reply changes nothing,
  // so its level 7 is ignored. Both report that no level was gained.
  for (const auto* fields : {R"("level":100,"exp":99999999)", R"("err":3,"level":7)"}) {
    serveRecord(fields);
    network.user.get_info(note("c"), false, noteLevel);
    settle();
  }
  EXPECT_EQ(heard, (Lines{"at 100", "c:", "up 0", "c:3", "up 0"}));
  EXPECT_EQ(userinfo.level, 100);
}

TEST_F(RequestsTest, AnotherAccountInheritsNothing) {
  userinfo.achTip = {1};
  server.answers["user.get_info"] = R"("_id":"u2")";
  network.user.get_info();
  settle();
  EXPECT_EQ(userinfo.userid, "u2");
  EXPECT_TRUE(userinfo.gold == 0 && userinfo.achTip.empty());
}

TEST_F(RequestsTest, AccountInfoIsCachedUntilARenewalFails) {
  server.answers["user.getAccountInfo"] = R"("err":4)";
  network.user.getAccountInfo(note("cached"));
  // Heard before any time has passed, so it came from the cache and not from the server, which
  // would have answered with error 4.
  EXPECT_EQ(heard, Lines{"cached:"});
  network.user.getAccountInfo();
  settle();
  network.user.getAccountInfo(note("asked"));
  settle();
  EXPECT_EQ(heard, (Lines{"cached:", "asked:4"}));
}

TEST_F(RequestsTest, StarsOpenPacksAndWinCupsByTheConfiguredCounts) {
  const protocol::SchoolConfig& school = configs.school();
  const int lastOfPack = school.lessonsIn(1);
  // With ten lessons in the pack, a fixed count of ten could not be told from the configured one.
  ASSERT_NE(lastOfPack, 10);
  protocol::LessonStars stars;
  for (int lesson = 1; lesson < lastOfPack; ++lesson) stars.school[lesson] = 3;
  server.answers["school.get_list"] = R"("school":)" + protocol::toJson(stars.school);
  server.answers["school.unlock"] = server.answers["school.unpack"] = server.answers["school.award"] = R"("ok":true)";
  userinfo.schoolstars = 3 * (lastOfPack - 1);
  network.school.get_list();
  settle();
  EXPECT_THAT(idsOf("school.unpack"), testing::ElementsAre(2, 1));

  server.requests.clear();
  // Lesson 1 has its 3 stars already, so nothing is sent for it. The last lesson brings the 3 that
  // were missing, and with them the cup of pack 1.
  network.school.unlock(1, 3);
  network.school.unlock(lastOfPack, 3);
  settle();
  EXPECT_EQ(server.commands(), (Lines{"school.unlock", "school.award"}));
  EXPECT_EQ(userinfo.schoolstars, 3 * lastOfPack);
  EXPECT_THAT(userinfo.schoolaward, testing::ElementsAre(testing::Pair(1, 1)));

  for (const auto& [answer, kept] : {std::pair(R"("err":5)", 3), std::pair("", 0)}) {
    server.answers["school.get_list"] = answer;
    network.school.get_list();
    settle();
    EXPECT_EQ(userinfo.starsOf(lastOfPack), kept);
  }
}

TEST_F(RequestsTest, MovesCarryTheIdOfTheLastMatchThatNamedOne) {
  server.answers["play.apply"] = anyMap() + R"(,"serverid":41)";
  server.answers["play.reapply"] = anyMap() + R"(,"serverid":"42")";
  server.answers["play.acceptFriendGame"] = anyMap();
  server.answers["play.tech_ball"] = R"("result":"ok")";
  // A "fail" result still reaches the caller of hit, but the caller of talk hears nothing.
  server.answers["play.talk"] = server.answers["play.hit"] = R"("result":"fail")";
  // The first match names 41, which the reapply sends. Its reply names 42, as text this time. The
  // friend's match names none, so the hit still carries 42.
  network.play.apply(1, false, [this](const auto&) { network.play.reapply({}); });
  settle();
  network.play.acceptFriendGame({"u2"}, [this](const auto&) {
    network.play.hit({.vigor = 1.7}, note("hit"));
    network.play.talk(1, note("talk"));
    network.play.tech_ball({}, note("spin"));
  });
  settle();
  EXPECT_EQ(server.last("play.reapply")["serverid"].text(), "41");
  const auto hit = server.last("play.hit");
  EXPECT_EQ(hit["serverid"].text(), "42");
  EXPECT_TRUE(hit["vigor"].number() == 1.7 && !hit["isAI"].flag());
  EXPECT_EQ(heard, (Lines{"hit:", "spin:"}));
}

TEST_F(RequestsTest, ARunWithoutEnergyIsPaidForOnTheServerAfterAPurchaseInTheShop) {
  const auto ask = [this] { network.challenge.energy(note("granted"), [this] { heard.emplace_back("again"); }); };
  server.answers["challenge.energy"] = R"("err":105)";
  ask();
  settle();
  EXPECT_EQ(player.shown, Lines{"energy shop"});
  // Declining the shop calls neither callback, so this first run leaves nothing in `heard`.
  player.no();
  ask();
  settle();
  server.answers["challenge.energy"] = R"("ok":true)";
  player.yes();
  settle();
  EXPECT_EQ(heard, (Lines{"again", "granted:"}));
  EXPECT_EQ(server.count("challenge.energy"), 3) << "the purchase does not stand in for the point";
}

TEST_F(RequestsTest, ARunRefusedForAnotherReasonOpensNoShop) {
  const auto ask = [this] { network.challenge.energy(note("granted"), [this] { heard.emplace_back("again"); }); };
  // Only error 105 brings up the energy shop. With 500 and a dropped link the one thing shown is
  // dialog 5002, and its yes leads to "again" and then to the grant.
  server.answers["challenge.energy"] = R"("err":500)";
  ask();
  settle();
  server.drop();
  ask();
  settle();
  EXPECT_EQ(player.shown, Lines{"dialog 5002"});
  server.answers["challenge.energy"] = R"("ok":true)";
  player.yes();
  settle();
  EXPECT_EQ(heard, (Lines{"again", "granted:"}));
}

TEST_F(RequestsTest, ACheckinCreditsOnlyOnSuccessButAGuideStepIsMarkedRegardless) {
  server.answers["guide.finish"] = R"("err":6)";
  network.guide.setGuideCompleted(14);
  // Not marked until the reply is in, although the outcome of that reply makes no difference.
  EXPECT_FALSE(network.guide.isGuideCompleted(14));
  for (const auto* answer : {R"("err":6)", ""}) {
    server.answers["checkin.checkin"] = answer;
    network.checkin.checkin(3);
    settle();
  }
  EXPECT_TRUE(network.guide.isGuideCompleted(14));
  // The list of days counts from 0, so the third day's pay is at 2. It is credited once for the
  // two attempts, as the refused one gives nothing.
  EXPECT_EQ(userinfo.ticket, configs.checkin().day.at(2).pay);
}

}  // namespace
}  // namespace rozu
