/*
 * Attacks the servers with found winning breaks, malformed frames, mistyped commands, unread
 * answers, path escapes and stalled downloads, and checks how each is answered or cut off. The
 * fixture starts a bystander's match before each test body and plays a turn of it in TearDown, so
 * a test also fails if its attack spoils that match. Game attacks go through scripted clients,
 * while content attacks send raw HTTP through fetch and get. Time moves by pass, so an answer that
 * needs time must be given some before it is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "match_bot.h"
#include "physics/racks.h"
#include "protocol/messages/session.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using support::RawClient;
using support::ScriptedClient;
using testing::EndsWith;
using testing::StartsWith;

/// Full breaks that sink the 8 on the club's rack as they stand, found with the physics: where the cue ball goes, and
/// the stroke.
constexpr std::pair<physics::Point, physics::Stroke> kEightBreaks[] = {
    {{-40558, 5138}, {physics::ONE, 65524, -1273, 0, 0}},   {{-34380, 11529}, {physics::ONE, 65127, -7316, 0, 0}},
    {{-39159, 5991}, {physics::ONE, 64878, -9268, 0, 0}},   {{-56686, 11299}, {physics::ONE, 64414, -12076, 0, 0}},
    {{-39910, 27000}, {physics::ONE, 60357, -25535, 0, 0}}, {{-42129, 10983}, {physics::ONE, 64943, -8799, 0, 0}},
};

/// Every test does its worst beside a match, which must still be playable afterwards.
struct HostileTest : testing::Test, support::SteppedServers {
  // Runs even when the test body has failed. The bystander must hear something within twenty
  // seconds of its own turn, which shows that its match is still being served.
  void TearDown() override {
    bystander.playTurn();
    pass(20);
    bystander.watch();
    EXPECT_FALSE(bystander.heard.empty());
  }

  // Opens a connection for each request and reads until the server closes it. The result is the
  // raw answer, status line and headers included, and is empty if the server closes without a
  // word.
  std::string fetch(const std::string& request) {
    RawClient client(servers->ports().content, pump());
    client.write(request);
    return client.readToEnd();
  }
  std::string get(const std::string& path) { return fetch("GET " + path + " HTTP/1.1\r\nHost: here\r\n\r\n"); }

  // A failed ASSERT here returns only from this helper, so the calling test goes on without the
  // file.
  void publish(const std::string& path, const std::string& bytes) {
    ASSERT_FALSE(base::Disk().replace(folder.path() / "content" / path, bytes));
  }

  /// Until the last shot's verdict, or the end of the match.
  void awaitVerdict(MatchBot& bot) {
    // Gives up silently after sixty steps, so callers must check the outcome themselves. If
    // details is already filled on entry, no time passes at all.
    for (int second = 0; second < 60 && bot.details.empty() && !bot.won; ++second) {
      pass(1);
      bot.watch();
    }
  }

  // Must stay declared before bystander, whose initializer uses it: members are initialized in
  // order of declaration, after the base classes.
  ScriptedClient& honest = player();
  MatchBot bystander{honest, honest.call(PlayApply{1, true})};
};

TEST_F(HostileTest, BreaksFoundToSinkTheEightAreNoSureWinAndNoTwoBreaksAlike) {
  // Without this check, a change to the physics could leave strokes that no longer sink the 8, and
  // the low count of wins below would prove nothing.
  for (const auto& [spot, stroke] : kEightBreaks) {
    physics::Layout rack = physics::kClubRack;
    rack[physics::kCueBall] = spot;
    ASSERT_TRUE(physics::playShot(rack, 0, stroke).pocketOf(physics::kEightBall));
  }

  ScriptedClient& cheat = player([](Account& account) {
    account.gold = 1'000'000;
    account.guide[kFirstMatchStep] = 1;
  });
  constexpr int kBreaks = 50;
  int breaks = 0;
  int wins = 0;
  std::set<physics::FlatLayout> tables;
  int computersBreaks = 0;
  // Who breaks is not up to the client, so up to 400 matches are allowed for its 50 breaks. The
  // check on breaks after the loop catches running out.
  for (int match = 0; match < 8 * kBreaks && breaks < kBreaks && !HasFailure(); ++match) {
    const auto waiting = cheat.send(PlayApply{1});
    pass(5);
    MatchBot bot(cheat, cheat.await(waiting));
    physics::Layout table = physics::unflatten(bot.record.map);
    if (bot.isOnTurn()) {
      // Cycles through the six breaks: 50 = 6 * 8 + 2, so the first two are played nine times and
      // the others eight.
      const auto& [spot, stroke] = kEightBreaks[breaks++ % std::size(kEightBreaks)];
      ASSERT_EQ(bot.move(FreeBall{spot.x, spot.y}).result, MoveResult::Ok);
      bot.record.map[0] = spot.x;
      bot.record.map[1] = spot.y;
      const HitReply reply = bot.move(bot.hit(stroke));
      ASSERT_TRUE(reply.played);
      table[physics::kCueBall] = spot;
      // Replays the stroke the server says was played, not the one sent, so that the local table
      // can be compared with the referee's.
      table = physics::playShot(table, 0, reply.played->stroke()).map;
      awaitVerdict(bot);
      if (bot.won == true) ++wins;
    } else {
      awaitVerdict(bot);
      ASSERT_EQ(bot.shotsHeard.size(), 1U);
      const Hit& shot = bot.shotsHeard.front();
      table[physics::kCueBall] = {shot.px, shot.py};
      table = physics::playShot(table, 0, shot.stroke()).map;
      ++computersBreaks;
    }
    if (!bot.won) {
      // What the referee made of the break, but for a potted cue ball, which it puts back.
      EXPECT_TRUE(std::equal(table.begin() + 1, table.end(), physics::unflatten(bot.record.map).begin() + 1))
          << "match " << match << (bot.shotsHeard.empty() ? ", the client's break" : ", the computer's");
      // A match that the break did not decide is given up, so that the next round can apply for a
      // new one.
      EXPECT_EQ(cheat.errOf(PlayGiveUp{}), 0);
    }
    tables.insert(physics::flatten(table));
    pass(1);
    bot.watch();
    bystander.watch();
  }
  EXPECT_EQ(breaks, kBreaks);
  // As sent, each would win every time. As played, random full breaks sink the 8 about once in a hundred, and these
  // win two or three times.
  EXPECT_LE(wins, 3);
  // The set drops duplicates, so two breaks that ended in the same layout would leave it smaller
  // than the number of breaks.
  EXPECT_EQ(tables.size(), breaks + computersBreaks);
}

TEST_F(HostileTest, BytesThatAreNoRequestCloseTheConnection) {
  // The four bytes in front of a frame's text are its length. The last case announces the largest
  // length they can hold and then sends 2 MiB, and the one before it nests arrays 30,000 deep.
  const std::string cases[] = {
      frame("not json"),
      frame("[1,2]"),
      frame(R"({"seqid":1})"),
      frame(R"({"cmd":"ping"})"),
      frame(R"({"cmd":"response","seqid":1})"),
      frame("{\"cmd\":\"\xff\",\"seqid\":1}"),
      frame("") + "x",
      frame(std::string(30'000, '[') + std::string(30'000, ']')),
      "\xff\xff\xff\xff" + std::string(2 << 20, 'x'),
  };
  for (const std::string& bytes : cases) {
    ScriptedClient& client = connect();
    client.write(bytes);
    EXPECT_EQ(client.readToEnd(), "") << bytes.substr(4, 40);
  }
}

TEST_F(HostileTest, WrongTypesAndUnknownCommandsAreAnswered) {
  // 4294967297 is 2^32 + 1, which would pass for the valid id 1 if it were cut to 32 bits. The
  // authid with quotes is a proper string, so it gets as far as the credential check and fails
  // there.
  const std::pair<std::string, int> cases[] = {
      {R"("cmd":"rm -rf")", kUnknownCommand},
      {R"("cmd":"play.apply")", kBadArguments},
      {R"("cmd":"play.apply","id":"one")", kBadArguments},
      {R"("cmd":"play.apply","id":{"id":1})", kBadArguments},
      {R"("cmd":"play.apply","id":4294967297)", kBadArguments},
      {R"("cmd":"guide.finish","id":1e300)", kBadArguments},
      {R"("cmd":"play.hit","vigor":"nan","rx":1,"ry":1,"tx":1,"ty":1,"px":1,"py":1)", kBadArguments},
      {R"("cmd":"user.relogin","uid":[1001],"authid":true)", kBadArguments},
      {R"("cmd":"user.relogin","uid":"1001","authid":"' OR ''='")", kBadCredential},
      {R"("cmd":"school.unpack","id":)" + std::string(20'000, '[') + std::string(20'000, ']'), kBadArguments},
  };
  // One connection serves all the cases, so each answer also shows that the bad request before it
  // did not close the link. Seqid 99 can be reused because each answer is awaited before the next
  // write.
  ScriptedClient& client = player();
  for (const auto& [fields, err] : cases) {
    client.write(frame(R"({"seqid":99,)" + fields + "}"));
    EXPECT_EQ(client.await(ScriptedClient::Ticket<Reply>{99}).err, err) << fields.substr(0, 60);
  }
}

TEST_F(HostileTest, AClientThatNeverReadsIsDropped) {
  ScriptedClient& deaf = player();
  std::string burst;
  for (int seqid = 1; seqid <= 1000; ++seqid) burst += packRequest(seqid, UserGetInfo{});
  int bursts = 0;
  // Stops at the first write that fails, which is how the drop shows. After each burst that is
  // still accepted, another player must get its ping answered.
  for (; bursts < 200 && deaf.write(burst); ++bursts) EXPECT_EQ(honest.errOf(Ping{}), 0);
  EXPECT_LT(bursts, 200);
}

TEST_F(HostileTest, ContentIsServedOnlyFromBelowItsFolder) {
  publish("ani/ball one.png.7", "picture");
  publish(".hidden", "secret");
  EXPECT_THAT(get("/ani/ball%20one.png.7"), testing::AllOf(StartsWith("HTTP/1.1 200"), EndsWith("\r\n\r\npicture")));
  EXPECT_THAT(get("/notice-board/index.html"), testing::HasSubstr("text/html"));

  const std::string database = folder.path() / "data" / "server.db";
  // The hidden file and the ani folder do exist, so their refusal is not just a missing path. The
  // case with %00 names a real file up to the zero byte, and would be served if the name were cut
  // there.
  for (const std::string& path :
       std::vector<std::string>{"/../data/server.db", "/ani/../../data/server.db", "/%2e%2e/data/server.db",
                                "/..%2fdata%2fserver.db", "/..\\data\\server.db", "/" + database, database,
                                "../data/server.db", "/notice-board/../data/config_js/club.js",
                                "/ani/ball%20one.png.7%00.txt", "/.hidden", "/ani", "/", "/missing"}) {
    EXPECT_THAT(get(path), StartsWith("HTTP/1.1 4")) << path;
  }
  EXPECT_THAT(fetch("DELETE /ani/ball%20one.png.7 HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 405"));
  EXPECT_THAT(fetch("garbage\r\n\r\n"), StartsWith("HTTP/1.1 400"));
  // Twenty nines are more than 64 bits can hold, so the start of the range overflows.
  EXPECT_THAT(fetch("GET /missing HTTP/1.1\r\nRange: bytes=99999999999999999999-\r\n\r\n"), StartsWith("HTTP/1.1 4"));
  EXPECT_EQ(get("/" + std::string(100'000, 'a')), "");
}

TEST_F(HostileTest, StalledDownloadsHoldUpNobody) {
  const std::string big(6 << 20, 'b');
  publish("big", big);
  std::deque<RawClient> stalled;
  for (int count = 0; count < 20; ++count) {
    // The first four ask for the whole 6 MiB and never read it; the other sixteen stop in the
    // middle of the request line. The deque keeps all twenty connections open while the last
    // download runs.
    stalled.emplace_back(servers->ports().content, pump()).write(count < 4 ? "GET /big HTTP/1.1\r\n\r\n" : "GET /b");
  }
  EXPECT_TRUE(get("/big").ends_with("\r\n\r\n" + big));
}

}  // namespace
}  // namespace server
