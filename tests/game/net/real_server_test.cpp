/*
 * Runs two complete clients against real servers in one thread, on a stepped clock, so that
 * minutes of outage pass quickly and repeatably. Nothing moves unless tick() runs: it advances the
 * clock, then polls the servers, the scripted gate and the proxies, then the clients. Both clients
 * are logged in as guests by the constructor. Tests of bad links first send one client through the
 * proxies, then swallow, cut or restore its traffic and measure how long the recovery takes.
 */
#include <array>

#include "game/table/club/resynchroniser.h"
#include "server/servers.h"
#include "support/link_proxy.h"
#include "support/network_fixture.h"

namespace rozu {
namespace {

/// Two clients and the game's own servers, to show that both ends mean the same by the messages.
class RealServerTest : public testing::Test {
 protected:
  RealServerTest() {
    for (TestClient& client : clients) {
      client.settings.gates = {{"127.0.0.1", servers->ports().gate}};
      client.network.user.guest([&client](const auto&) { client.network.user.get_info(); });
    }
    run(1);
  }

  void run(base::Seconds duration) {
    // Rounds to the nearest tick, because a plain division in floating point could come out just
    // under a whole number and lose one.
    for (long ticks = std::lround(duration / base::kTickStep); ticks > 0; --ticks) tick();
  }

  void tick() {
    clock.advance(base::kTickStep);
    // The servers are absent for a while in the restart test, and time must go on for the clients
    // meanwhile.
    if (servers) servers->poll();
    gate.poll();
    proxy.poll(clock.elapsed());
    gateProxy.poll(clock.elapsed());
    for (TestClient& client : clients) client.scheduler.tick();
  }

  /// From now on the first player's game reaches both servers through proxies, and uses no link it had before.
  Network& sendThroughProxies() {
    // The scripted gate names the proxy's port as the game server's and hangs up, so a client that
    // asks it connects through the proxy without knowing.
    gate.onAccept = [this] {
      gate.push("whatever", fmt::format(R"("host":"127.0.0.1","port":"{}")", proxy.port()));
      gate.drop();
    };
    clients[0].settings.gates = {{"127.0.0.1", gateProxy.port()}};
    // Changing the gates does not touch a link that is already open, so it is closed to make the
    // next one take the new way.
    clients[0].network.session.closeConnection();
    return clients[0].network;
  }

  void startMatch() {
    for (std::size_t i = 0; i < clients.size(); ++i) {
      // The index is captured by value, since the reply comes after the loop has ended. The
      // listener is set up inside the reply, as it needs the shooter that the reply names.
      clients[i].network.play.apply(1, false, [this, i](const protocol::MatchReply& start) {
        tables[i].shooter = start.player;
        clients[i].network.moves.initNetListener(tables[i], clients[i].scheduler.root());
      });
    }
    run(2);
  }

  base::TempDir data;
  base::SteppedClock clock;
  // The order of these members matters: the servers are built from the options and the clock, and
  // the proxies further down read ports from the servers and the gate.
  server::Options options{.dataDir = data.path(), .resourceDir = support::sourceDir() / "assets"};
  std::optional<server::Servers> servers{std::in_place, options, clock, 1};
  std::array<RecordingMatch, 2> tables;
  std::array<TestClient, 2> clients;
  /// Not used until a client is sent its way.
  LinkProxy proxy{servers->ports().game};
  ScriptedPeer gate;
  LinkProxy gateProxy{gate.port()};
};

TEST_F(RealServerTest, AGuestGetsTheWelcomeAndIsKickedByALoginElsewhere) {
  const UserInfo& first = clients[0].network.userinfo;
  EXPECT_EQ(first.gold, clients[0].configs.checkin().welcome.gold);
  EXPECT_EQ(first.energy_num, kMaxEnergyPoints);

  const std::string userid = first.userid;
  Network& second = clients[1].network;
  second.user.logout();
  // With the first client's guest credential, the second logs in to the same account, which is
  // what makes the server kick the first.
  clients[1].record.saveGuestAuth(clients[0].record.getGuestAuth().value());
  second.session.relogin(true, [&](const auto&) { second.user.get_info(); });
  run(1);
  EXPECT_EQ(second.userinfo.userid, userid);
  EXPECT_EQ(clients[0].player.shown, Lines{"relink"});
}

TEST_F(RealServerTest, AMatchGoesOnAcrossADrop) {
  std::array<protocol::MatchReply, 2> starts;
  for (std::size_t i = 0; i < clients.size(); ++i) {
    clients[i].network.play.apply(1, false, [&, i](const protocol::MatchReply& start) {
      starts[i] = start;
      tables[i].shooter = start.player;
      clients[i].network.moves.initNetListener(tables[i], clients[i].scheduler.root());
    });
  }
  run(1);
  ASSERT_EQ(starts[0].enemy._id, clients[1].network.userinfo.userid);
  const std::size_t shooter = starts[0].player == protocol::kThisPlayer ? 0 : 1;
  const std::size_t watcher = 1 - shooter;

  servers->dropConnections();
  run(1);
  int relined = 0;
  for (TestClient& client : clients) client.network.play.reline([&](const auto& state) { relined += !state.err; });
  run(1);
  EXPECT_EQ(relined, 2);

  const protocol::BallMap& balls = starts[shooter].map;
  // The cue ball's place is taken from the first two numbers of the map that the server sent. The
  // rx of 65536 is what the watcher must see in its "hit 65536".
  clients[shooter].network.play.hit({.vigor = 60000, .rx = 65536, .px = balls[0], .py = balls[1]});
  run(20);
  EXPECT_THAT(tables[watcher].take(), testing::IsSupersetOf({"hit 65536", "state"}));
  EXPECT_THAT(tables[shooter].take(), testing::Contains("state"));

  clients[shooter].network.play.give_up();
  run(2);
  EXPECT_THAT(tables[shooter].take(), testing::Contains("lose"));
  EXPECT_THAT(tables[watcher].take(), testing::Contains("win"));
}

TEST_F(RealServerTest, ALinkThatCarriesNothingIsNoticedAndTheMatchPickedUpWithin40Seconds) {
  // The first player's game finds its server through a proxy from now on.
  gate.onAccept = [this] {
    gate.push("whatever", fmt::format(R"("host":"127.0.0.1","port":"{}")", proxy.port()));
    gate.drop();
  };
  Network& player = clients[0].network;
  clients[0].settings.gates = {{"127.0.0.1", gate.port()}};
  player.session.closeConnection();
  for (std::size_t i = 0; i < clients.size(); ++i) clients[i].network.play.apply(1, false, {});
  run(2);
  ASSERT_EQ(proxy.accepted, 1);

  // As the table does.
  std::vector<std::string> relines;
  player.session.onDisconnect.add([&] {
    player.play.reline(
        [&](const protocol::MatchReply& reply) { relines.push_back(reply.err ? reply.err->text() : ""); });
  });
  // Only the links open now go silent. A new one through the same proxy works, which is why the
  // count of accepted links must rise from 1 to 2.
  proxy.swallowOpenLinks();
  run(40);
  EXPECT_EQ(proxy.accepted, 2);
  EXPECT_THAT(relines, testing::Contains(""));
}

TEST_F(RealServerTest, AMatchIsPickedUpByItselfWithin25SecondsOfTheEndOfAnOutageOfEveryLink) {
  Network& player = sendThroughProxies();
  startMatch();
  ASSERT_EQ(proxy.accepted, 1);

  // As the table does: it shows "Connecting" while it waits for the state of the match, and asks again after a
  // growing pause when that fails.
  const base::ScopedAgent table = clients[0].scheduler.root().child();
  Resynchroniser resync(table, player, tables[0]);
  int known = 0;
  resync.answered.add([&](const auto&, const auto& apply) {
    ++known;
    apply();
  });
  // An answer or any of these three ends counts as the player knowing how things stand; until then
  // the table has to be waiting for an answer.
  for (base::Signal<>* end : {&resync.gone, &resync.returned, &resync.failed}) end->add([&] { ++known; });
  table.listen(player.session.onDisconnect, [&] { resync.start(); });

  for (const base::Seconds outage : {35.0, 120.0}) {
    SCOPED_TRACE(outage);
    known = 0;
    proxy.cutOff();
    gateProxy.cutOff();
    // Two pings' silence, from the first look at a link that may have only just opened.
    run(33);
    EXPECT_TRUE(resync.awaitsAnswer());
    // Carries on from the 33 s already run: 2 s more for the first outage and 87 s for the second.
    // At no tick may the table have stopped waiting without a result.
    for (base::Seconds dark = 33; dark < outage; dark += base::kTickStep) {
      tick();
      ASSERT_TRUE(resync.awaitsAnswer() || known > 0) << dark;
    }
    proxy.restore();
    gateProxy.restore();
    base::Seconds back = 0;
    for (; back < 60 && known == 0; back += base::kTickStep) tick();
    EXPECT_EQ(known, 1);
    EXPECT_LT(back, 25);
    EXPECT_TRUE(player.session.connected());
  }
  EXPECT_EQ(clients[0].player.shown, Lines{});
}

TEST_F(RealServerTest, AnIdleGameIsBackWithin30SecondsOfARestartAndHearsAFriendsChallenge) {
  Network& idle = clients[0].network;
  Network& friendly = clients[1].network;
  friendly.friends.add(idle.userinfo.userid, {});
  run(1);

  // The new servers must listen where the old ones did, because the clients keep their gate
  // settings. The data directory is also the same, so accounts and the friendship outlive the
  // restart.
  options.ports = servers->ports();
  // The old servers have to go before new ones can take over their ports.
  servers.reset();
  run(1);
  servers.emplace(options, clock, 2);
  EXPECT_FALSE(idle.session.connected());
  base::Seconds back = 0;
  for (; back < 60 && !idle.session.connected(); back += base::kTickStep) tick();
  EXPECT_LT(back, 30);

  friendly.play.applyWithFriend(idle.userinfo.userid, 1, {});
  run(2);
  EXPECT_THAT(clients[0].player.shown, testing::Contains(testing::StartsWith("banner")));
}

}  // namespace
}  // namespace rozu
