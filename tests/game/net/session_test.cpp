/*
 * Checks how the session opens, keeps, loses and restores its link. A connection goes in fixed
 * steps: the gate names a server, the version is checked, the session is resumed or a login made,
 * and only then do waiting requests go out. Tests break one step through gateAnswer,
 * server.answers or the proxy, let simulated time run, and look at three records: `heard` for the
 * callers, player.shown for the player, and the server's commands. A command with no entry in
 * server.answers stays unanswered, which many tests rely on.
 */
#include "support/link_proxy.h"
#include "support/network_fixture.h"

namespace rozu {
namespace {

class SessionTest : public NetworkTest {
 protected:
  // The settling gives the client time to notice that the link is gone.
  void dropLink() {
    server.drop();
    settle();
  }

  void checkVersion() {
    network.session.asyncCheckVersion([this](const auto& error) { heard.push_back(error ? error->text() : "passed"); });
    settle();
  }
};

TEST_F(SessionTest, RepliesFindTheirRequestsWhenTheStreamComesByteByByte) {
  logIn();
  network.shop.buy(1, note("buy"));
  // An exception from one callback must not keep the replies after it from their callers.
  network.shop.use(1, [](const auto&) { throw std::runtime_error("a broken screen"); });
  network.gift.drawGold(note("draw"));
  settle();
  // Starts the stream with a push nobody knows and a reply to no request; both must be passed
  // over.
  std::string stream = protocol::frame(R"({"cmd":"no.such_push"})") + protocol::packReply(999, protocol::success());
  // The replies come in the reverse order and the one to shop.buy comes twice, so they can only be
  // matched by seqid, and the second copy must find nobody waiting.
  for (const auto* cmd : {"gift.drawGold", "shop.use", "shop.buy", "shop.buy"}) {
    stream += protocol::packReply(server.last(cmd)["seqid"].integer().value(), protocol::failure(cmd));
  }
  for (const char byte : stream) {
    server.write({&byte, 1});
    run(base::kTickStep);
  }
  settle();
  EXPECT_EQ(heard, (Lines{"draw:gift.drawGold", "buy:shop.buy"}));
}

TEST_F(SessionTest, AFrameOfOneMebibyteArrivesAndOneByteMoreClosesTheConnection) {
  logIn();
  // One mebibyte is 1'048'576 bytes. The first body leaves exactly 4 of them for the length in
  // front; the second is one byte too long.
  for (const std::size_t size : {1'048'572U, 1'048'573U}) {
    network.gift.drawGold(note("draw"));
    settle();
    auto body = fmt::format(R"({{"cmd":"response","seqid":{}}})", *server.last("gift.drawGold")["seqid"].integer());
    // Spaces after the JSON object bring the body to the exact size without changing what it says.
    body.resize(size, ' ');
    const std::string bytes = protocol::frame(body);
    // The frame that is too long is refused as soon as its length arrives, and the link with it.
    for (std::size_t sent = 0; sent < bytes.size() && server.hasClient(); sent += 8192) {
      server.write(bytes.substr(sent, 8192));
      run(base::kTickStep);
    }
    settle();
  }
  EXPECT_EQ(heard, (Lines{"draw:", "draw:disconnected"}));
  EXPECT_FALSE(server.hasClient());
}

TEST_F(SessionTest, ARequestTooBigForOneWriteIsFinishedBeforeTheNext) {
  logIn();
  network.user.changeName(std::string(8'000'000, 'n'), {});
  // Lets the big request start on its way before the second is made, so that the two could get
  // mixed up if a part-written one were not finished first.
  scheduler.tick();
  network.school.play();
  run(5);
  EXPECT_EQ(server.commands(), (Lines{"user.changeNickname", "school.play"}));
}

TEST_F(SessionTest, ADropFailsWhatWaitsAndTheNextRequestsShareOneResume) {
  logIn();
  network.shop.buy(1, note("lost"));
  settle();
  dropLink();
  EXPECT_EQ(heard, Lines{"lost:disconnected"});

  server.requests.clear();
  // Error 2 from the version check does not stop the reconnect or show anything, unlike error 1,
  // which demands an update.
  server.answers["version.checkAndroid"] = R"("err":2)";
  network.shop.buy(2, {});
  network.gift.drawGold({});
  settle();
  // One link for the login and one for the two requests together. The record is fetched before
  // they are sent, so that they act on fresh values.
  EXPECT_EQ(gate.accepted, 2);
  EXPECT_EQ(server.commands(), (Lines{"version.checkAndroid", "conn.resume", "user.get_info", "shop.buy",
                                      "gift.drawGold", "user.getAccountInfo"}));
  // Numbering starts again at 1 on each new link.
  EXPECT_EQ(server.last("version.checkAndroid")["seqid"].integer(), 1);
  EXPECT_EQ(server.last("conn.resume")["sid"].text(), "s1");
  EXPECT_EQ(player.shown, Lines{});
}

TEST_F(SessionTest, TheCheckAtStartUpReportsEachFailureAndAsksForAnUpdate) {
  const std::string goodGate = std::exchange(gateAnswer, "");
  checkVersion();
  gateAnswer = R"("err":1)";
  checkVersion();
  gateAnswer = goodGate;
  for (const auto* answer : {R"("err":7)", R"("err":1)", ""}) {
    // A failed check must also have closed the link it was made on.
    EXPECT_FALSE(server.hasClient());
    server.answers["version.checkAndroid"] = answer;
    checkVersion();
  }
  server.answers.clear();
  // This check finds no answer and is still waiting when the link drops, so it ends as
  // "disconnected". The one after it cannot connect at all.
  checkVersion();
  server.stopListening();
  dropLink();
  checkVersion();
  EXPECT_EQ(heard, (Lines{"gateDisconnect", "1", "7", "passed", "disconnected", "Connection refused"}));

  // Back from the store, the player is asked again. Each answer asks anew, so it is taken out first.
  for (int visit = 0; visit < 2; ++visit) std::exchange(player.yes, {})();
  player.no();
  EXPECT_EQ(player.shown, (Lines{"New version is available!", settings.googleplayurl, "New version is available!",
                                 settings.googleplayurl, "New version is available!", "exit"}));
}

TEST_F(SessionTest, MaintenanceLeadsToTheCommunityPageAndOut) {
  gateAnswer = R"("err":1)";
  network.user.guest(note("guest"));
  settle();
  player.yes();
  EXPECT_EQ(player.shown, (Lines{"dialog 5004", settings.communityUrl, "exit"}));
  // The login never calls back: the player is led out of the game instead of back to the screen
  // that asked.
  EXPECT_EQ(heard, Lines{});
}

TEST_F(SessionTest, ARequiredUpdateLeadsToTheStoreAndOut) {
  server.answers["version.checkAndroid"] = R"("err":1)";
  network.user.guest(note("guest"));
  settle();
  player.yes();
  EXPECT_EQ(player.shown, (Lines{"dialog 5003", settings.googleplayurl, "exit"}));
  EXPECT_EQ(heard, Lines{});
  EXPECT_FALSE(server.hasClient());
}

TEST_F(SessionTest, AForgottenSessionLeadsToALoginThatCanRefreshAgain) {
  logIn();
  dropLink();
  server.answers["conn.resume"] = R"("err":1)";
  // Nobody hears of this refresh again. It must not count as still running, or the refresh after
  // the login would join it and wait for good.
  network.user.get_info(note("abandoned"));
  settle();
  EXPECT_EQ(player.shown, Lines{"relogin"});

  server.answers["user.relogin"] = R"("sid":"s2","uid":"u1","authid":"a1")";
  network.session.relogin(true, note("first"));
  // Joins the login already under way, so the server sees one user.relogin and both callers are
  // answered.
  network.session.relogin(true, [this](const auto&) { network.user.get_info(note("refresh")); });
  settle();
  EXPECT_EQ(heard, (Lines{"first:", "refresh:"}));
  EXPECT_EQ(server.count("user.relogin"), 1);
  // The login uses the credential kept from the first one, and the session then takes over the new
  // sid.
  EXPECT_EQ(server.last("user.relogin")["authid"].text(), "a1");
  EXPECT_EQ(network.session.sid(), "s2");
}

TEST_F(SessionTest, ARequestOutlastsRetriesAtEveryStage) {
  logIn();
  dropLink();
  // The gate, the version check and the resume are all broken at once and mended one by one. Each
  // retry therefore gets one step further and fails at the next, which makes three dialogs before
  // the request goes through.
  const std::string goodGate = std::exchange(gateAnswer, "");
  server.answers["version.checkAndroid"] = server.answers["conn.resume"] = R"("err":9)";
  server.answers["shop.buy"] = "";
  const auto retry = [this] {
    // The handler is taken out before it runs, because running it can put a new one in its place.
    std::exchange(player.yes, {})();
    settle();
  };
  network.shop.buy(1, note("buy"));
  settle();
  gateAnswer = goodGate;
  retry();
  server.answers["version.checkAndroid"] = "";
  retry();
  server.answers["conn.resume"] = "";
  EXPECT_EQ(heard, Lines{});
  retry();
  EXPECT_EQ(player.shown, Lines(3, "dialog 5002"));
  EXPECT_EQ(heard, Lines{"buy:"});
}

TEST_F(SessionTest, GivingUpFailsTheRequestAndLeadsToTheLoginChoice) {
  logIn();
  server.stopListening();
  dropLink();
  network.shop.buy(1, note("buy"));
  settle();
  player.no();
  // The caller gets the text of the connection error, and only after that does the player come to
  // the login choice.
  EXPECT_EQ(heard, Lines{"buy:Connection refused"});
  EXPECT_EQ(player.shown, (Lines{"dialog 5002", "relink"}));
  EXPECT_FALSE(network.session.logined());
}

TEST_F(SessionTest, ParallelLoginsShareOneConnectionAndABrokenReplyKeepsTheCredential) {
  record.saveGuestAuth({"old", "key"});
  // Has no uid or authid, so the login fails, and the credential saved before must not be
  // overwritten by it.
  server.answers["user.guest"] = R"("sid":"s1")";
  server.answers["user.loginFB"] = R"("sid":"s2","uid":"u2","authid":"a2")";
  network.user.guest(note("guest"));
  network.user.FBLogin("token", note("facebook"));
  settle();
  EXPECT_EQ(heard, (Lines{"guest:unusableReply", "facebook:"}));
  EXPECT_EQ(gate.accepted, 1);
  EXPECT_EQ(record.getGuestAuth(), (GuestAuth{"old", "key"}));
}

TEST_F(SessionTest, TheKeepAliveStopsWhilePausedAndComingBackRestoresTheLink) {
  logIn();
  // Pings go out every 15 s: none after 14 s, two after 30 s.
  run(14);
  EXPECT_EQ(server.count("ping"), 0);
  run(16);
  EXPECT_EQ(server.count("ping"), 2);
  network.session.pause();
  run(60);
  EXPECT_EQ(server.count("ping"), 2);

  dropLink();
  server.requests.clear();
  // Coming back opens the link and pings at once, without waiting out the interval; the second
  // ping follows 15 s later.
  network.session.resume();
  run(16);
  EXPECT_EQ(server.commands(),
            (Lines{"version.checkAndroid", "conn.resume", "user.get_info", "ping", "user.getAccountInfo", "ping"}));
}

TEST_F(SessionTest, WithNoLinkTheKeepAliveOpensOneAndAsksNobodyWhenThatFails) {
  logIn();
  dropLink();
  const std::string goodGate = std::exchange(gateAnswer, "");
  // Covers two keep-alive rounds, at 15 and 30 s. Each tries to open a link, which with the one
  // from the login makes three. No dialog comes up, since no player's request is waiting.
  run(31);
  EXPECT_EQ(gate.accepted, 3);
  EXPECT_EQ(player.shown, Lines{});
  EXPECT_FALSE(network.session.connected());

  gateAnswer = goodGate;
  // The next round, at 45 s, finds the gate mended and restores the session by itself.
  run(15);
  EXPECT_EQ(server.commands(),
            (Lines{"version.checkAndroid", "conn.resume", "user.get_info", "ping", "user.getAccountInfo"}));
  EXPECT_TRUE(network.session.connected());
  EXPECT_EQ(player.shown, Lines{});
}

TEST_F(SessionTest, ALinkThatTheServerSoonClosesIsOpenedAgainAfterGrowingDelays) {
  logIn();
  // A caller that asks again at once, whatever went wrong.
  std::function<void()> ask = [&] {
    network.shop.buy(1, [&](const protocol::Reply& reply) {
      if (reply.err) ask();
    });
  };
  ask();
  std::vector<double> opened;
  int buys = 0;
  for (double time = 0; time < 40; time += base::kTickStep) {
    run(base::kTickStep);
    // The login's link is the 1, so a time is noted for each link after it.
    if (gate.accepted > 1 + std::ssize(opened)) opened.push_back(time);
    if (server.count("shop.buy") > buys) {
      buys = server.count("shop.buy");
      server.drop();
    }
  }
  // The first is opened again at once, then after 1, 2, 4, 8 and 16 s.
  ASSERT_EQ(opened.size(), 6U);
  for (std::size_t link = 1; link < opened.size(); ++link) {
    EXPECT_NEAR(opened[link] - opened[link - 1], std::exp2(link - 1), 0.2) << link;
  }
  EXPECT_EQ(player.shown, Lines{});
}

TEST_F(SessionTest, AResumeRefusedAsTooSoonIsAskedAgainAfterAPause) {
  logIn();
  dropLink();
  // Unlike other errors at this step, 110 leads to a pause and another try without asking the
  // player.
  server.answers["conn.resume"] = R"("err":110)";
  server.answers["shop.buy"] = "";
  network.shop.buy(1, note("buy"));
  settle();
  EXPECT_EQ(server.count("conn.resume"), 1);
  run(0.7);
  EXPECT_EQ(server.count("conn.resume"), 2);
  server.answers["conn.resume"] = "";
  // The second try was refused as well, so a third has to come, and it is the one that lets the
  // purchase through.
  run(2.5);
  EXPECT_EQ(server.count("conn.resume"), 3);
  EXPECT_EQ(heard, Lines{"buy:"});
  EXPECT_EQ(player.shown, Lines{});
}

TEST_F(SessionTest, EachStepOfReconnectingThatIsNotAnsweredEndsAfterTenSecondsAndAsksToRetry) {
  logIn();
  // Each of these silences one step: the gate accepts and says nothing, or the server has no
  // answer to the version check or to the resume.
  const auto holdGate = [this] { gate.onAccept = {}; };
  const auto holdVersionCheck = [this] { server.answers.erase("version.checkAndroid"); };
  const auto holdResume = [this] { server.answers.erase("conn.resume"); };
  const std::function<void()> holds[] = {holdGate, holdVersionCheck, holdResume};
  for (const auto& hold : holds) {
    SCOPED_TRACE(&hold - holds);
    // Copied before hold() spoils them, so that each round can be mended and the next starts from
    // working answers.
    const auto answers = server.answers;
    const auto onAccept = gate.onAccept;
    dropLink();
    heard.clear();
    player.shown.clear();
    hold();
    network.shop.buy(1, note("buy"));
    // The limit is ten seconds, so 9 s must show nothing and 12 s must show the dialog.
    run(9);
    EXPECT_EQ(player.shown, Lines{});
    run(3);
    EXPECT_EQ(player.shown, Lines{"dialog 5002"});

    server.answers = answers;
    server.answers["shop.buy"] = "";
    gate.onAccept = onAccept;
    std::exchange(player.yes, {})();
    settle();
    EXPECT_EQ(heard, Lines{"buy:"});
  }
}

TEST_F(SessionTest, ALoginOrAMatchsStateThatIsNotAnsweredFailsAfterTenSeconds) {
  logIn();
  for (const char* held : {"play.reline", "user.relogin"}) {
    SCOPED_TRACE(held);
    heard.clear();
    const int links = gate.accepted;
    // Compares the text; two char pointers would be compared by address.
    if (std::string_view(held) == "play.reline") {
      network.play.reline(note("reline"));
    } else {
      network.session.relogin(true, note("relogin"));
    }
    run(9);
    EXPECT_EQ(heard, Lines{});
    run(3);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_THAT(heard[0], testing::EndsWith(":timedOut"));
    // The timeout also closes the link, since a server that leaves this unanswered may be out of
    // reach. The next request must then open exactly one new link.
    EXPECT_FALSE(server.hasClient());

    server.answers["shop.buy"] = "";
    network.shop.buy(1, note("buy"));
    settle();
    EXPECT_EQ(gate.accepted, links + 1);
    EXPECT_EQ(heard.back(), "buy:");
  }
}

/// The game's link to its server runs through a proxy.
class LinkTest : public SessionTest {
 protected:
  LinkTest() {
    // Has to be set before logIn(), so that the first link already runs through the proxy.
    gateAnswer = fmt::format(R"("host":"127.0.0.1","port":"{}")", proxy.port());
    alsoPoll = [this](base::Seconds now) { proxy.poll(now); };
  }

  LinkProxy proxy{server.port()};
};

TEST_F(LinkTest, ALinkThatCarriesNothingForTwoPingsIsTakenForCutAndTheSessionResumed) {
  logIn();
  proxy.swallowOpenLinks();
  network.shop.buy(1, note("buy"));
  // With a ping every 15 s, two of them must go unanswered before the link is given up. At 28 s
  // that cannot be, and by 36 s it must have happened.
  run(28);
  EXPECT_EQ(heard, Lines{});
  run(8);
  EXPECT_EQ(heard, Lines{"buy:disconnected"});
  EXPECT_EQ(proxy.open(), 0);

  server.answers["shop.buy"] = "";
  // Gets through the same proxy, because only the links open at the time were swallowed.
  network.shop.buy(2, note("again"));
  settle();
  EXPECT_EQ(server.count("conn.resume"), 1);
  EXPECT_EQ(heard, (Lines{"buy:disconnected", "again:"}));
}

TEST_F(LinkTest, ALinkThatTakes300MillisecondsEachWayIsKept) {
  proxy.delay = 0.3;
  network.user.guest([this](const auto&) { network.user.get_info(); });
  run(5);
  ASSERT_TRUE(network.userinfo.loaded());
  run(120);
  EXPECT_EQ(proxy.accepted, 1);
  // 120 s hold eight intervals of 15 s. A reply that takes 0.6 s there and back must not be taken
  // for silence, so there is still only the first link.
  EXPECT_EQ(server.count("ping"), 8);
  EXPECT_TRUE(network.session.connected());
}

TEST_F(SessionTest, AKickLogsOutForGood) {
  logIn();
  int disconnects = 0;
  network.session.onDisconnect.add([&] { ++disconnects; });
  server.push("kick", R"("reason":1)");
  settle();
  // After a kick, coming back to the game must not open a link.
  network.session.resume();
  // Long enough for many keep-alive rounds and the ten-minute refresh, none of which may reach the
  // gate again.
  run(700);
  EXPECT_EQ(player.shown, Lines{"relink"});
  // One kick raises the signal twice, so a listener has to bear being called again.
  EXPECT_EQ(disconnects, 2);
  EXPECT_EQ(gate.accepted, 1);
  EXPECT_FALSE(network.userinfo.loaded() || network.session.account());
  EXPECT_EQ(network.session.sid(), "s1");
}

}  // namespace
}  // namespace rozu
