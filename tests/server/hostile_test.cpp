#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "match_bot.h"
#include "protocol/messages/session.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using support::RawClient;
using support::ScriptedClient;
using testing::EndsWith;
using testing::StartsWith;

/// Every test does its worst beside a match, which must still be playable afterwards.
struct HostileTest : testing::Test, support::SteppedServers {
  void TearDown() override {
    bystander.playTurn();
    pass(20);
    bystander.watch();
    EXPECT_FALSE(bystander.heard.empty());
  }

  std::string fetch(const std::string& request) {
    RawClient client(servers->ports().content, pump());
    client.write(request);
    return client.readToEnd();
  }
  std::string get(const std::string& path) { return fetch("GET " + path + " HTTP/1.1\r\nHost: here\r\n\r\n"); }

  void publish(const std::string& path, const std::string& bytes) {
    ASSERT_FALSE(base::Disk().replace(folder.path() / "content" / path, bytes));
  }

  ScriptedClient& honest = player();
  MatchBot bystander{honest, honest.call(PlayApply{1, true})};
};

TEST_F(HostileTest, BytesThatAreNoRequestCloseTheConnection) {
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
  for (; bursts < 200 && deaf.write(burst); ++bursts) EXPECT_EQ(honest.errOf(Ping{}), 0);
  EXPECT_LT(bursts, 200);
}

TEST_F(HostileTest, ContentIsServedOnlyFromBelowItsFolder) {
  publish("ani/ball one.png.7", "picture");
  publish(".hidden", "secret");
  EXPECT_THAT(get("/ani/ball%20one.png.7"), testing::AllOf(StartsWith("HTTP/1.1 200"), EndsWith("\r\n\r\npicture")));
  EXPECT_THAT(get("/notice-board/index.html"), testing::HasSubstr("text/html"));

  const std::string database = folder.path() / "data" / "server.db";
  for (const std::string& path :
       std::vector<std::string>{"/../data/server.db", "/ani/../../data/server.db", "/%2e%2e/data/server.db",
                                "/..%2fdata%2fserver.db", "/..\\data\\server.db", "/" + database, database,
                                "../data/server.db", "/notice-board/../data/config_js/club.js",
                                "/ani/ball%20one.png.7%00.txt", "/.hidden", "/ani", "/", "/missing"}) {
    EXPECT_THAT(get(path), StartsWith("HTTP/1.1 4")) << path;
  }
  EXPECT_THAT(fetch("DELETE /ani/ball%20one.png.7 HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 405"));
  EXPECT_THAT(fetch("garbage\r\n\r\n"), StartsWith("HTTP/1.1 400"));
  EXPECT_THAT(fetch("GET /missing HTTP/1.1\r\nRange: bytes=99999999999999999999-\r\n\r\n"), StartsWith("HTTP/1.1 4"));
  EXPECT_EQ(get("/" + std::string(100'000, 'a')), "");
}

TEST_F(HostileTest, StalledDownloadsHoldUpNobody) {
  const std::string big(6 << 20, 'b');
  publish("big", big);
  std::deque<RawClient> stalled;
  for (int count = 0; count < 20; ++count) {
    stalled.emplace_back(servers->ports().content, pump()).write(count < 4 ? "GET /big HTTP/1.1\r\n\r\n" : "GET /b");
  }
  EXPECT_TRUE(get("/big").ends_with("\r\n\r\n" + big));
}

}  // namespace
}  // namespace server
