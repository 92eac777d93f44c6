// What one address, or all of them together, can hold of the servers.

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "protocol/messages/friends.h"
#include "protocol/messages/play.h"
#include "protocol/messages/session.h"
#include "protocol/messages/user.h"
#include "support/server_process.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using support::loopback;
using support::RawClient;
using support::ScriptedClient;

/// Two of the largest requests fit within what those under way may hold, but three do not.
constexpr Limits kSmall = {.connections = 16,
                           .connectionsPerAddress = 3,
                           .requestDeadline = std::chrono::seconds(1),
                           .guestsPerAddress = 2,
                           .guestInterval = std::chrono::seconds(60),
                           .loginDeadline = std::chrono::seconds(1),
                           .unfinishedRequestBytes = 150'000};

/// The first half of a request that will never be finished.
const std::string kHalfFrame = frame(R"({"cmd":"ping","seqid":1})").substr(0, 10);

struct LimitsTest : testing::Test, support::SteppedServers {
  explicit LimitsTest(Limits limits = kSmall) : SteppedServers(true, limits) {}

  /// Serves for `seconds` of real time, in which the transport's deadlines pass.
  void serveFor(
      double seconds, const std::function<void()>& meanwhile = [] {}) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      servers->poll();
      meanwhile();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  void publish(const std::string& path, const std::string& bytes) {
    ASSERT_FALSE(base::Disk().replace(folder.path() / "content" / path, bytes));
  }

  /// Whether the server still answers on this connection.
  static bool answers(ScriptedClient& client) { return client.errOf(Ping{}) == 0; }

  /// A new connection from `address`, logged in to an account of its own.
  ScriptedClient& loggedIn(std::uint8_t address) {
    const Credential credential = servers->prepareAccount([](Account&) {});
    ScriptedClient& client = connect(loopback(address));
    client.login = client.call(UserRelogin{credential.uid, credential.authid});
    return client;
  }

  /// Whether the server has closed this connection, as far as it has said.
  bool isClosed(RawClient& client) {
    pass(0);
    client.read();
    return client.isClosed();
  }
};

TEST_F(LimitsTest, ConnectionsBeyondTheLimitsAreClosedAtOnce) {
  std::vector<ScriptedClient*> held;
  for (int count = 0; count < 3; ++count) held.push_back(&loggedIn(1));
  EXPECT_FALSE(answers(connect(loopback(1))));

  // Another address is not held up by the first; the game server's 16 fill up with players.
  ScriptedClient& honest = loggedIn(2);
  for (std::uint8_t address = 3; address <= 6; ++address) {
    for (int count = 0; count < 3; ++count) held.push_back(&loggedIn(address));
  }
  EXPECT_FALSE(answers(connect(loopback(7))));
  EXPECT_TRUE(answers(honest));

  // A connection that goes makes room for another from its address.
  held.front()->hangUp();
  pass(1);
  EXPECT_TRUE(answers(connect(loopback(1))));
}

TEST_F(LimitsTest, WhenAllAreTakenTheStrangerStillTheLongestMakesRoom) {
  std::vector<ScriptedClient*> strangers;
  for (std::uint8_t address = 1; address <= 5; ++address) {
    for (int count = 0; count < 3; ++count) strangers.push_back(&connect(loopback(address)));
  }
  ScriptedClient& player = loggedIn(6);
  // One that has been answered has moved since the others arrived.
  EXPECT_TRUE(answers(*strangers[0]));

  EXPECT_TRUE(answers(loggedIn(7)));
  EXPECT_TRUE(answers(connect(loopback(7))));
  EXPECT_FALSE(answers(*strangers[1]));
  EXPECT_FALSE(answers(*strangers[2]));
  EXPECT_TRUE(answers(*strangers[0]));
  EXPECT_TRUE(answers(*strangers[3]));
  EXPECT_TRUE(answers(player));
}

TEST_F(LimitsTest, AConnectionThatDoesNotLogInIsClosedAtTheDeadline) {
  ScriptedClient& silent = connect(loopback(1));
  ScriptedClient& chatty = connect(loopback(2));
  ScriptedClient& player = loggedIn(3);
  ScriptedClient& before = loggedIn(4);
  before.hangUp();
  ScriptedClient& resumed = connect(loopback(4));
  EXPECT_EQ(resumed.errOf(ConnResume{before.login.sid}), 0);
  // Being answered keeps a connection from going idle, but does not log it in.
  serveFor(3.5, [&] {
    chatty.send(Ping{});
    chatty.receive();
  });
  EXPECT_TRUE(isClosed(silent));
  EXPECT_TRUE(isClosed(chatty));
  EXPECT_TRUE(answers(player));
  EXPECT_TRUE(answers(resumed));
}

TEST_F(LimitsTest, PeersThatTakeNothingMakeRoomOnTheGateAndForDownloads) {
  const std::string big(16 << 20, 'b');
  publish("big", big);
  const std::string request = "GET /big HTTP/1.1\r\n\r\n";
  const Ports ports = servers->ports();
  // Each takes two at once.
  for (const std::uint16_t port : {ports.gate, ports.content}) {
    std::deque<RawClient> deaf;
    for (int count = 0; count < 2; ++count) deaf.emplace_back(port, pump(), loopback(1)).write(request);
    pass(1);
    RawClient honest(port, pump(), loopback(2));
    if (port == ports.content) honest.write(request);
    const std::string answer = honest.readToEnd();
    if (port == ports.gate) {
      EXPECT_THAT(answer, testing::HasSubstr(GateAnswer::kCommand));
    } else {
      EXPECT_TRUE(answer.ends_with("\r\n\r\n" + big));
    }
    EXPECT_TRUE(isClosed(deaf.front())) << port;
  }
}

TEST_F(LimitsTest, RequestsUnderWayShareALimitAndTheEarliestBegunMakesRoom) {
  ScriptedClient& player = loggedIn(4);
  const std::string half = frame(std::string(65'000, ' ')).substr(0, 60'004);
  std::vector<ScriptedClient*> holders;
  for (std::uint8_t address = 1; address <= 2; ++address) {
    for (int count = 0; count < 2; ++count) {
      holders.push_back(&connect(loopback(address)));
      holders.back()->write(half);
      pass(0.25);
    }
  }
  EXPECT_TRUE(isClosed(*holders[0]));
  EXPECT_TRUE(isClosed(*holders[1]));
  EXPECT_FALSE(isClosed(*holders[2]));
  EXPECT_FALSE(isClosed(*holders[3]));
  EXPECT_TRUE(answers(player));
}

TEST_F(LimitsTest, ARequestThatTricklesInIsCutOffAtItsDeadline) {
  publish("file", "bytes");
  for (const std::uint16_t port : {servers->ports().game, servers->ports().content}) {
    RawClient trickle(port, pump());
    ScriptedClient& honest = loggedIn(2);
    const std::string request = port == servers->ports().game ? kHalfFrame : "GET /file HTTP/1.1\r\n";
    std::size_t steps = 0;
    // Whole requests keep a connection, however slowly they come; a byte at a time of one does not.
    serveFor(4, [&] {
      if (const std::size_t sent = steps++ / 8; steps % 8 == 1 && sent < request.size()) {
        trickle.write(request.substr(sent, 1));
      }
      trickle.read();
      if (steps % 4 == 0) honest.send(Ping{});
    });
    EXPECT_TRUE(trickle.isClosed()) << port;
    EXPECT_TRUE(answers(honest));
  }
}

/// Room for 20 downloads at once.
struct DownloadsTest : LimitsTest {
  DownloadsTest() : LimitsTest({.connections = 160, .connectionsPerAddress = 3}) {}
};

TEST_F(DownloadsTest, ThoseThatAreNeverReadHoldLittleMemory) {
  const std::string big(6 << 20, 'b');
  publish("big", big);
  const auto heapBytes = [] {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
  };
  const std::size_t before = heapBytes();
  std::deque<RawClient> deaf;
  for (std::uint8_t address = 1; address <= 6; ++address) {
    for (int count = 0; count < 3; ++count) {
      deaf.emplace_back(servers->ports().content, pump(), loopback(address)).write("GET /big HTTP/1.1\r\n\r\n");
    }
  }
  pass(1);
  // All the files at once would be 108 MB; each peer may hold a few pieces of its own.
  EXPECT_LT(heapBytes() - before, std::size_t{10} << 20);

  RawClient honest(servers->ports().content, pump(), loopback(7));
  honest.write("GET /big HTTP/1.1\r\n\r\n");
  EXPECT_TRUE(honest.readToEnd().ends_with("\r\n\r\n" + big));
}

TEST_F(LimitsTest, TheLargestRequestAndOneRightBehindItAreBothAnswered) {
  ScriptedClient& client = connect(loopback(1));
  const std::string largest = frame(R"({"cmd":"ping","seqid":100,"pad":")" + std::string(65'480, 'x') + R"("})");
  ASSERT_LE(largest.size(), std::size_t{64} << 10);
  client.write(largest + packRequest(101, Ping{}));
  EXPECT_EQ(client.await(ScriptedClient::Ticket<Reply>{100}).err, std::nullopt);
  EXPECT_EQ(client.await(ScriptedClient::Ticket<Reply>{101}).err, std::nullopt);
}

TEST_F(LimitsTest, AnAddressMakesOnlySoManyGuests) {
  ScriptedClient& greedy = connect(loopback(1));
  EXPECT_EQ(greedy.errOf(UserGuest{}), 0);
  EXPECT_EQ(greedy.errOf(UserGuest{}), 0);
  EXPECT_EQ(greedy.errOf(UserGuest{}), kTooOften);
  EXPECT_EQ(connect(loopback(1)).errOf(UserGuest{}), kTooOften);
  EXPECT_EQ(connect(loopback(2)).errOf(UserGuest{}), 0);

  clock.advance(60);
  EXPECT_EQ(greedy.errOf(UserGuest{}), 0);
  EXPECT_EQ(greedy.errOf(UserGuest{}), kTooOften);
}

/// Unpaced, so that a peer may ask as often as it likes.
struct SendLimitTest : LimitsTest {
  SendLimitTest() : LimitsTest(support::kUnpaced) {}
};

// 40,000 friends of ten digits each make a record of some 600 KB, which waits whole for the pass's sync.
TEST_F(SendLimitTest, ARecordLargerThanTheSendLimitReachesItsPlayer) {
  const Credential popular = servers->prepareAccount([](Account& account) {
    for (std::int64_t id = 1; id <= 40'000; ++id) account.friends[1'000'000'000 + id] = 1;
  });
  std::deque<ScriptedClient> clients;
  // The second takes the session over, and the system holds little of what arrives for it.
  for (const int receiveBytes : {0, 4096}) {
    ScriptedClient& client = clients.emplace_back(servers->ports().game, pump(), INADDR_LOOPBACK, receiveBytes);
    ASSERT_FALSE(client.call(UserRelogin{popular.uid, popular.authid}).err);
    const auto record = client.info();
    ASSERT_FALSE(record.err) << record.err->text();
    EXPECT_EQ(record.friend_.size(), 40'000U);
    EXPECT_EQ(client.errOf(Ping{}), 0);
  }
}

/// Four requests at once, then one a second; the third refused in a row closes the connection. One new guest from an
/// address a minute.
struct PacingTest : LimitsTest {
  PacingTest()
      : LimitsTest({.guestsPerAddress = 1,
                    .guestInterval = std::chrono::seconds(60),
                    .requestBurst = 4,
                    .requestInterval = std::chrono::seconds(1),
                    .refusalsBeforeClose = 3}) {}
};

TEST_F(PacingTest, AConnectionThatAsksTooOftenIsRefusedAndThenClosed) {
  ScriptedClient& eager = connect(loopback(1));
  for (int count = 0; count < 4; ++count) EXPECT_EQ(eager.errOf(Ping{}), 0);
  EXPECT_EQ(eager.errOf(Ping{}), kTooOften);
  // Another connection from the same address has a bucket of its own.
  EXPECT_EQ(connect(loopback(1)).errOf(Ping{}), 0);

  pass(1);
  EXPECT_EQ(eager.errOf(Ping{}), 0);
  EXPECT_EQ(eager.errOf(Ping{}), kTooOften);
  EXPECT_EQ(eager.errOf(Ping{}), kTooOften);
  EXPECT_EQ(eager.errOf(Ping{}), -1);
  EXPECT_TRUE(eager.isClosed());
}

TEST_F(PacingTest, AnAccountIsPacedOnAllItsConnectionsTogether) {
  ScriptedClient& phone = player();
  for (int count = 0; count < 3; ++count) EXPECT_EQ(phone.errOf(Ping{}), 0);
  // The login and three requests have used the account's four, so a login elsewhere waits too.
  ScriptedClient& tablet = connect(loopback(2));
  EXPECT_EQ(tablet.errOf(UserRelogin{phone.login.uid, phone.login.authid}), kTooOften);
  pass(1);
  EXPECT_EQ(tablet.errOf(UserRelogin{phone.login.uid, phone.login.authid}), 0);
  EXPECT_EQ(tablet.errOf(Ping{}), kTooOften);
  pass(1);
  EXPECT_EQ(tablet.errOf(Ping{}), 0);
}

TEST_F(PacingTest, AStepOfTheDateLocksNobodyOutAndGivesNoTurnsBack) {
  std::uint8_t address = 10;
  for (const double step : {-3600.0, 3600.0}) {
    ScriptedClient& phone = player();
    EXPECT_EQ(phone.errOf(Ping{}), 0);
    ScriptedClient& newcomer = connect(loopback(++address));
    EXPECT_EQ(newcomer.errOf(UserGuest{}), 0);

    clock.step(step);
    for (int count = 0; count < 2; ++count) EXPECT_EQ(phone.errOf(Ping{}), 0) << step;
    EXPECT_EQ(phone.errOf(Ping{}), kTooOften) << step;
    EXPECT_EQ(newcomer.errOf(UserGuest{}), kTooOften) << step;
    pass(1);
    EXPECT_EQ(phone.errOf(Ping{}), 0) << step;
    clock.advance(60);
    EXPECT_EQ(newcomer.errOf(UserGuest{}), 0) << step;
  }
}

/// The pace as it is by default.
struct DefaultPacingTest : LimitsTest {
  DefaultPacingTest() : LimitsTest(Limits{}) {}
};

TEST_F(DefaultPacingTest, TheGameAtItsBusiestIsNeverRefusedAndAFrameHitchClosesNothing) {
  ScriptedClient& phone = player();
  // The friends screen opens, and then the cue ball in hand is dragged for a minute: five placements a second, and a
  // ping every 15 s.
  for (int count = 0; count < 13; ++count) EXPECT_EQ(phone.errOf(Ping{}), 0);
  for (int tick = 1; tick <= 300; ++tick) {
    clock.advance(0.2);
    EXPECT_EQ(phone.errOf(Ping{}), 0) << tick;
    if (tick % 75 == 0) {
      EXPECT_EQ(phone.errOf(Ping{}), 0) << tick;
    }
  }

  // Once the bucket is empty, a frame's hitch brings 17 together: refused, but the link stays.
  while (phone.errOf(Ping{}) == 0) {
  }
  std::vector<ScriptedClient::Ticket<Reply>> hitch;
  for (int count = 0; count < 17; ++count) hitch.push_back(phone.send(Ping{}));
  for (const auto& ticket : hitch) {
    const auto err = phone.await(ticket).err;
    EXPECT_EQ(err ? err->code() : 0, kTooOften);
  }
  clock.advance(1);
  EXPECT_EQ(phone.errOf(Ping{}), 0);
}

TEST_F(DefaultPacingTest, ACostlyRequestTakesMoreTurnsThanAPing) {
  const std::vector<std::function<int(ScriptedClient&)>> costly = {
      [](ScriptedClient& client) {
        return client.errOf(UserSearchFriend{"zzqq", 0});
      },
      [](ScriptedClient& client) { return client.errOf(PlayApply{.id = 1}); },
  };
  for (std::size_t kind = 0; kind < costly.size(); ++kind) {
    // Without chips, an entry is answered at once, and costs the same.
    ScriptedClient& client = player([](Account& account) { account.gold = 0; });
    clock.advance(10);
    int served = 0;
    while (served <= Limits{}.requestBurst && costly[kind](client) != kTooOften) ++served;
    EXPECT_LE(served, Limits{}.requestBurst / 4) << kind;
    // A turn come back is enough for a ping but not for another of these.
    clock.advance(std::chrono::duration<double>(Limits{}.requestInterval).count());
    EXPECT_EQ(costly[kind](client), kTooOften) << kind;
    EXPECT_EQ(client.errOf(Ping{}), 0) << kind;
  }
}

/// Costly requests at a small scale: a turn for each 1,000 of work, 40,000 at most for one request, and for an address
/// 50,000 at once and as much again every 2 s.
struct WorkPacingTest : LimitsTest {
  static constexpr double kSeconds = 10;
  static constexpr Limits kLimits = {.workPerTurn = 1'000,
                                     .mostTurnsOfARequest = 40,
                                     .addressWork = 50'000,
                                     .addressWorkInterval = std::chrono::seconds(2)};

  WorkPacingTest() : LimitsTest(kLimits) {}

  /// A new connection from `address`, logged in to an account with `friends` friends. Its own record reads the whole
  /// account, a row for each friend: 2,000 come to some 12 turns.
  ScriptedClient& sociable(std::uint8_t address, int friends = 2'000) {
    const Credential credential = servers->prepareAccount([&](Account& account) {
      for (int other = 0; other < friends; ++other) account.friends[500'000 + other] = 1;
    });
    ScriptedClient& client = connect(loopback(address));
    client.login = client.call(UserRelogin{credential.uid, credential.authid});
    return client;
  }

  /// The work that serving `request` on `client` made, and its answer.
  template <class Request>
  std::pair<std::int64_t, int> workOf(ScriptedClient& client, const Request& request) {
    Database& database = servers->world().database;
    const Work before = database.work();
    const int err = client.errOf(request);
    return {(database.work() - before).total(), err};
  }
};

// Each request pays for the work that serving it made, and an address for all of its links': a crowd that asks as
// often as it is answered, and comes back as a new player whenever it is closed, makes no more work than its share,
// from one address or from many. Counting a costly request as a turn let each link make ten a second.
TEST_F(WorkPacingTest, ACrowdWithinItsPaceMakesNoMoreWorkThanItsShare) {
  struct Case {
    std::uint8_t addresses;
    int linksPerAddress;
  };
  for (const Case crowd : {Case{1, 8}, Case{6, 1}}) {
    std::vector<std::int64_t> work(crowd.addresses);
    std::vector<std::pair<std::uint8_t, ScriptedClient*>> members;
    for (std::uint8_t address = 0; address < crowd.addresses; ++address) {
      for (int link = 0; link < crowd.linksPerAddress; ++link) members.emplace_back(address, &sociable(10 + address));
    }
    int answered = 0;
    for (double at = 0; at < kSeconds; at += 0.05) {
      clock.advance(0.05);
      for (auto& [address, member] : members) {
        if (member->isClosed()) member = &sociable(10 + address);
        const auto [made, err] = workOf(*member, UserGetInfo{});
        work[address] += made;
        answered += err == 0 ? 1 : 0;
      }
    }
    EXPECT_GT(answered, 2 * crowd.addresses) << int{crowd.addresses};
    const double share = static_cast<double>(kLimits.addressWork) * (1 + kSeconds / 2) +
                         static_cast<double>(kLimits.mostTurnsOfARequest * kLimits.workPerTurn);
    for (const std::int64_t made : work) EXPECT_LE(static_cast<double>(made), share) << int{crowd.addresses};
    // Honest players from the address of none of them come in and ping as ever.
    EXPECT_TRUE(answers(loggedIn(2)));
    clock.advance(60);
  }
}

// One that would do more than any honest request is stopped where it passes that, and refused with 101, since asking
// again would only do the same; what it had done is undone. Adding a friend reads the friend's whole account.
TEST_F(WorkPacingTest, ARequestPastItsBudgetIsStoppedAndRefusedAsOutOfRangeAndChangesNothing) {
  ScriptedClient& client = sociable(1, 0);
  const Credential crowded = servers->prepareAccount([&](Account& account) {
    for (int other = 0; other < 8'000; ++other) account.friends[500'000 + other] = 1;
  });
  const auto [work, err] = workOf(client, FriendAdd{crowded.uid});
  EXPECT_EQ(err, kBadArguments);
  EXPECT_LE(work, 2 * kLimits.mostTurnsOfARequest * kLimits.workPerTurn);
  clock.advance(60);
  EXPECT_EQ(client.errOf(FriendAdd{crowded.uid}), kBadArguments);
  clock.advance(60);
  EXPECT_EQ(client.call(FriendGetList{}).friend_, std::vector<std::string>{});
  EXPECT_TRUE(answers(client));
}

// The game server's thread is held until the gate has answered, or for far longer than an answer takes.
TEST_F(LimitsTest, TheGateAnswersWhileTheGameServerIsBusy) {
  std::atomic<bool> busy = false;
  std::atomic<bool> answered = false;
  std::atomic<bool> heldInVain = false;
  servers->world().ticked.add([&] {
    if (busy.exchange(true)) return;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!answered && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    heldInVain = !answered;
  });
  std::thread serving([this] { servers->run(); });
  while (!busy) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  FrameParser parser;
  parser.push(RawClient(servers->ports().gate).readToEnd());
  answered = true;
  servers->stop();
  serving.join();
  EXPECT_TRUE(parser.poll());
  EXPECT_FALSE(heldInVain);
}

// Accepting failed while the process had no descriptor left, so the newcomer waited unanswered in the backlog.
TEST_F(LimitsTest, ANewcomerWhoFindsNoDescriptorFreeIsClosedAtOnce) {
  // A sanitizer checks the type of this fixture the first time that it is called, with a descriptor of its own.
  RawClient gate(servers->ports().gate);
  static_cast<void>(isClosed(gate));
  RawClient newcomer(servers->ports().game);
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  const rlimit allowed = files;
  // Something else in the process has taken every descriptor there is.
  files.rlim_cur = static_cast<rlim_t>(newcomer.descriptor()) + 1;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
  std::vector<int> taken;
  for (int copy = 0; (copy = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(copy);
  const bool closed = isClosed(newcomer);
  for (const int copy : taken) close(copy);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &allowed), 0);

  EXPECT_TRUE(closed);
  EXPECT_TRUE(answers(loggedIn(1)));
}

/// What rozu-server says on its error output when it may open only `descriptors` files, and how it exits.
std::pair<std::string, int> startUnder(rlim_t descriptors, const std::filesystem::path& data) {
  const std::string program = support::buildDir() / "bin" / "rozu-server";
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    const rlimit files{.rlim_cur = descriptors, .rlim_max = descriptors};
    setrlimit(RLIMIT_NOFILE, &files);
    dup2(output[1], STDERR_FILENO);
    execl(program.c_str(), "rozu-server", "--data", data.c_str(), "--gate-port", "0", "--game-port", "0",
          "--content-port", "0", nullptr);
    _exit(127);
  }
  close(output[1]);
  std::string said;
  std::array<char, 512> chunk;
  // One that starts after all is stopped, and says nothing more.
  pollfd readable{.fd = output[0], .events = POLLIN};
  ssize_t count = 0;
  while (::poll(&readable, 1, 5000) == 1 && (count = ::read(output[0], chunk.data(), chunk.size())) > 0) {
    said.append(chunk.data(), static_cast<std::size_t>(count));
  }
  ::kill(child, SIGKILL);
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return {said, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The shares once counted descriptors that did not exist: under 40, newcomers waited unanswered in the backlog, and
// the gate and the content server fell silent.
TEST(Descriptors, UnderAHardLimitNewcomersBeyondItAreClosedAtOnceAndEveryListenerAnswers) {
  const base::TempDir data;
  const support::ServerProcess server(data.path() / "data", 40);
  std::deque<ScriptedClient> players;
  int in = 0;
  int closed = 0;
  for (int count = 0; count < 30; ++count) {
    ScriptedClient& player = players.emplace_back(server.ports.game);
    const auto begun = std::chrono::steady_clock::now();
    const int err = player.errOf(UserGuest{});
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1)) << count;
    ++(err == 0 ? in : closed);
    EXPECT_TRUE(err == 0 || player.isClosed()) << count;
  }
  EXPECT_GE(in, 8);
  EXPECT_GE(closed, 1);

  const std::string gate = RawClient(server.ports.gate).readToEnd();
  EXPECT_THAT(gate, testing::HasSubstr(GateAnswer::kCommand));
  RawClient download(server.ports.content);
  download.write("GET /nothing HTTP/1.1\r\n\r\n");
  EXPECT_THAT(download.readToEnd(), testing::StartsWith("HTTP/1.1 404"));
  EXPECT_TRUE(LimitsTest::answers(players.front()));
}

TEST(Descriptors, ALimitTooSmallToServeIsRefusedAtStartInOneLine) {
  const base::TempDir data;
  const auto [said, status] = startUnder(24, data.path() / "data");
  EXPECT_EQ(status, 1);
  // A sanitized build may report on itself after it.
  const std::string first = said.substr(0, said.find('\n') + 1);
  EXPECT_THAT(first,
              testing::MatchesRegex("[^\n]*rozu-server: a limit of 24 open files is too few to serve: [^\n]*\n"));
  EXPECT_EQ(said.find("rozu-server", first.size()), std::string::npos) << said;
}

// A crowd of links pipelines a thousand requests each. The game's thread serves its links in turn, a request at a time
// from each, so a newcomer's version check and login wait for a turn, not behind the crowd's queues: a few of the
// crowd's requests are served meanwhile, not thousands.
TEST(Turns, ANewcomerIsServedAheadOfACrowdsQueues) {
  constexpr int kCrowd = 16;
  constexpr int kPipelined = 990;  // Within every bucket.
  support::SteppedServers game;
  std::vector<ScriptedClient*> crowd;
  for (int i = 0; i < kCrowd; ++i) crowd.push_back(&game.player());
  const Credential newcomer = game.servers->prepareAccount([](Account&) {});
  std::string pings;
  for (int seqid = 1; seqid <= kPipelined; ++seqid) {
    pings += frame(fmt::format(R"({{"cmd":"ping","seqid":{}}})", 1000 + seqid));
  }
  // Counted on the game's thread as each request is served.
  std::atomic<int> pingsServed = 0;
  std::atomic<int> pingsBeforeTheLogin = -1;
  game.servers->world().commands.received.add([&](const Caller&, std::string_view command) {
    if (command == Ping::kCommand) ++pingsServed;
    if (command == UserRelogin::kCommand) pingsBeforeTheLogin = pingsServed.load();
  });

  std::thread serving([&] { game.servers->run(); });
  for (ScriptedClient* client : crowd) client->write(pings);
  while (pingsServed < kCrowd) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // The crowd is being served.
  ScriptedClient client(game.servers->ports().game);
  const int pingsBeforeAsking = pingsServed;
  const int versionChecked = client.errOf(VersionCheck{});
  const int loggedIn = client.errOf(UserRelogin{newcomer.uid, newcomer.authid});
  game.servers->stop();
  serving.join();

  EXPECT_EQ(versionChecked, 0);
  EXPECT_EQ(loggedIn, 0);
  // The pass under way, and one more for each of the two requests.
  EXPECT_LE(pingsBeforeTheLogin - pingsBeforeAsking, 4 * kCrowd);
  EXPECT_LT(pingsBeforeTheLogin, kCrowd * kPipelined / 2);
}

}  // namespace
}  // namespace server
