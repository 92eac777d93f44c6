// What a peer may leave unread of what a link sends it.

#include "server/transport/network.h"

#include <gtest/gtest.h>

#include "support/scripted_client.h"

namespace server {
namespace {

using support::RawClient;

constexpr std::size_t kLimit = std::size_t{64} << 10;
/// Well beyond the limit, and beyond what the system holds for a peer at either end.
constexpr std::size_t kAnswerBytes = std::size_t{256} << 10;
constexpr int kSystemBytes = 4096;

/// Takes each byte that arrives as a request, and answers it with kAnswerBytes.
class Asked final : public Receiver {
 public:
  Asked(Link& link, int& served, bool& closed) : link_(link), served_(served), closed_(closed) {}

  Heard receive(std::string_view bytes) override {
    waiting_ += bytes.size();
    return {.whole = !bytes.empty(), .waiting = waiting_ > 0};
  }

  Heard serveNext() override {
    if (waiting_ > 0) {
      --waiting_;
      ++served_;
      link_.answer(std::string(kAnswerBytes, 'a'));
    }
    return {.waiting = waiting_ > 0};
  }

  void closed() override { closed_ = true; }

 private:
  Link& link_;  // Which owns us.
  std::size_t waiting_ = 0;
  int& served_;
  bool& closed_;
};

/// One port that holds what it sends until the end of each pass, as the game server's does, and gives a peer that
/// reads nothing little room in the system.
struct NetworkTest : testing::Test {
  NetworkTest() {
    port = network.listen("127.0.0.1", 0,
                          {.accept =
                               [this](const std::shared_ptr<Link>& accepted) {
                                 link = accepted;
                                 return std::make_unique<Asked>(*accepted, served, closed);
                               },
                           .idleLimit = std::chrono::seconds(60),
                           .requestDeadline = std::chrono::seconds(60),
                           .maxUnsentBytes = kLimit,
                           .systemSendBytes = kSystemBytes,
                           .maxLinks = 4,
                           .maxLinksPerAddress = 4,
                           .maxUnfinishedBytes = kLimit,
                           .holdSends = true});
  }

  /// Passes of the loop until no request waits.
  void pass() {
    do {
      network.poll();
      network.serveTurn();
      network.release();
    } while (network.busy());
    network.poll();
  }

  /// Reads, the loop passing between reads, until `bytes` have come or the link has closed.
  std::size_t readUpTo(RawClient& peer, std::size_t bytes) {
    std::size_t read = 0;
    for (int round = 0; round < 100'000 && read < bytes && !peer.isClosed(); ++round) {
      pass();
      read += peer.read().size();
    }
    return read;
  }

  Network network;
  std::uint16_t port = 0;
  std::weak_ptr<Link> link;
  int served = 0;
  bool closed = false;
};

TEST_F(NetworkTest, AnAnswerBeyondTheLimitIsServedAndLaterRequestsWaitUntilItIsRead) {
  RawClient peer(
      port, [this] { pass(); }, INADDR_LOOPBACK, kSystemBytes);
  ASSERT_TRUE(peer.write(std::string(8, 'r')));
  for (int round = 0; round < 10; ++round) pass();
  EXPECT_EQ(served, 1) << "the rest wait while the first answer is unread";
  EXPECT_FALSE(closed);

  EXPECT_EQ(readUpTo(peer, 8 * kAnswerBytes), 8 * kAnswerBytes);
  EXPECT_EQ(served, 8);
  EXPECT_FALSE(closed);
}

TEST_F(NetworkTest, WhatThePeerLeavesUnreadOfWhatItDidNotAskForClosesTheLinkBeyondTheLimit) {
  RawClient peer(
      port, [this] { pass(); }, INADDR_LOOPBACK, kSystemBytes);
  ASSERT_TRUE(peer.write("r"));
  pass();
  ASSERT_EQ(served, 1);
  // The answer ahead of them, which the peer asked for, does not count.
  const std::string push(kLimit / 4, 'p');
  for (int count = 0; count < 4; ++count) link.lock()->send(push);
  pass();
  EXPECT_FALSE(closed) << "as much as the limit";
  link.lock()->send("p");
  pass();
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace server
