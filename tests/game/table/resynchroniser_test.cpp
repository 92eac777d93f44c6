/*
 * Checks how a match asks the server for its state after a break, against a scripted server and a
 * simulated clock. Resynchroniser repeats play.reline with growing pauses and ends in one of three
 * signals, which the fixture writes to heard. The first case changes the server's answer; the
 * second has no answer at all and watches how long the player is left undisturbed.
 */
#include "game/table/club/resynchroniser.h"

#include "support/network_fixture.h"

namespace rozu {
namespace {

class ResynchroniserTest : public NetworkTest {
 protected:
  /// One that ends with `agent`.
  std::unique_ptr<Resynchroniser> resynchroniser(const base::Agent& agent) {
    auto resync = std::make_unique<Resynchroniser>(agent, network, table);
    resync->gone.add([this] { heard.emplace_back("gone"); });
    resync->returned.add([this] { heard.emplace_back("returned"); });
    resync->failed.add([this] { heard.emplace_back("failed"); });
    return resync;
  }

  RecordingMatch table;
};

TEST_F(ResynchroniserTest, AFailureIsAskedAgainAfterAGrowingPauseAndTheServersOwnEndTheMatch) {
  struct Case {
    const char* answer;
    /// How many times it has been asked after 0.3, 1, 2, 4 and 30 s.
    std::array<int, 5> asked;
    Lines outcome;
  };
  // The pauses double from 0.5 s and stay at 8 s. Errors 110 and 503 are repeated without an
  // outcome, 500 gives up after four attempts, and the last two end the matter at the first
  // answer.
  const Case cases[] = {
      // Asked at 0, 0.5, 1.5, 3.5, 7.5, 15.5 and 23.5 s.
      {R"("err":110)", {1, 2, 3, 4, 7}, {}},
      // The server's disk is full: the match waits for it.
      {R"("err":503)", {1, 2, 3, 4, 7}, {}},
      {R"("err":500)", {1, 2, 3, 4, 4}, {"failed"}},
      {R"("err":21011)", {1, 1, 1, 1, 1}, {"gone"}},
      {R"("err":1005)", {1, 1, 1, 1, 1}, {"returned"}},
  };
  logIn();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.answer);
    // A new agent for each case, so that repeats still pending from the last one end with it.
    const base::ScopedAgent agent = scheduler.root().child();
    const auto resync = resynchroniser(agent);
    heard.clear();
    server.requests.clear();
    server.answers["play.reline"] = test.answer;
    resync->start();
    std::array<int, 5> asked{};
    base::Seconds now = 0;
    for (std::size_t i = 0; i < asked.size(); ++i) {
      const base::Seconds until = std::array{0.3, 1.0, 2.0, 4.0, 30.0}[i];
      // run takes a length of time, not a moment, so only the part since the last check is played.
      run(until - now);
      now = until;
      asked[i] = server.count("play.reline");
    }
    EXPECT_EQ(asked, test.asked);
    EXPECT_EQ(heard, test.outcome);
  }
}

TEST_F(ResynchroniserTest, AServerThatDoesNotAnswerIsAskedAgainQuietlyForAsLongAsTheMatchMayWait) {
  logIn();
  server.drop();
  // Every gate round goes unanswered.
  gate.onAccept = {};
  const base::ScopedAgent agent = scheduler.root().child();
  const auto resync = resynchroniser(agent);
  resync->start();
  run(350);
  // It has kept on trying through the gate all this while, yet nothing has been shown.
  EXPECT_GT(gate.accepted, 10);
  EXPECT_EQ(player.shown, Lines{});
  EXPECT_TRUE(resync->awaitsAnswer());
  run(40);
  // The dialog comes once, between 350 and 390 s.
  EXPECT_EQ(player.shown, Lines{"dialog 5002"});
  // Showing the dialog does not end the wait: an answer would still be taken.
  EXPECT_TRUE(resync->awaitsAnswer());
}

}  // namespace
}  // namespace rozu
