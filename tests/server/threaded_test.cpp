// The servers as rozu-server runs them: the game server's loop, the gate's and the content server's on threads of
// their own, and the computers choosing their shots beside them. Only the clock is the test's.

#include <deque>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "match_bot.h"
#include "protocol/messages/session.h"
#include "support/sanitizers.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using support::ScriptedClient;

constexpr std::int64_t kChips = 100'000;
/// Long enough in real time for the game server's loop, which ticks every 50 ms, to see each step of the clock.
constexpr std::chrono::milliseconds kRealStep{60};

struct ThreadedTest : testing::Test, support::SteppedServers {
  ThreadedTest() = default;
  ThreadedTest(const ThreadedTest&) = delete;
  ThreadedTest& operator=(const ThreadedTest&) = delete;
  ~ThreadedTest() override {
    if (serving_.joinable()) {
      servers->stop();
      serving_.join();
    }
  }

  /// Accounts are made before the servers run; from then on nothing but their links touches them.
  Credential regular() {
    return servers->prepareAccount([](Account& account) {
      account.gold = kChips;
      account.level = 20;
    });
  }

  void serve() {
    serving_ = std::thread([this] { servers->run(); });
  }

  /// A logged-in connection that waits on the network alone: it steps nothing.
  ScriptedClient& connect(const Credential& credential) {
    ScriptedClient& client = clients_.emplace_back(servers->ports().game);
    client.login = client.call(UserRelogin{credential.uid, credential.authid});
    EXPECT_FALSE(client.login.sid.empty());
    return client;
  }

  /// Half a second on the clock, left standing for a tick or more in real time.
  void step() {
    clock.advance(0.5);
    std::this_thread::sleep_for(kRealStep);
  }

 private:
  std::thread serving_;
  std::deque<ScriptedClient> clients_;
};

/// One player against the computer, and the computer's choices as the player's own copy of the table predicts them:
/// none for a break, which is drawn rather than chosen.
struct Game {
  MatchBot bot;
  std::vector<std::optional<Hit>> predicted;
};

std::tuple<double, int, int, int, int, int, int> numbers(const Hit& s) {
  return {s.vigor, s.rx, s.ry, s.tx, s.ty, s.px, s.py};
}

TEST_F(ThreadedTest, MatchesAgainstTheComputerArePlayedOutWithItsChoicesMadeAside) {
  const std::vector<int> clubs = {1, 2, 3};
  std::vector<Credential> credentials;
  for (std::size_t count = 0; count < clubs.size(); ++count) credentials.push_back(regular());
  serve();

  std::vector<ScriptedClient::Ticket<MatchReply>> applications;
  std::vector<ScriptedClient*> players;
  for (std::size_t index = 0; index < clubs.size(); ++index) {
    players.push_back(&connect(credentials[index]));
    applications.push_back(players.back()->send(PlayApply{clubs[index]}));
  }
  // Nobody else comes, so after 4 s a computer steps in for each.
  for (int count = 0; count < 10; ++count) step();
  std::deque<Game> games;
  for (std::size_t index = 0; index < clubs.size(); ++index) {
    const MatchReply reply = players[index]->await(applications[index]);
    ASSERT_FALSE(reply.err) << clubs[index];
    ASSERT_TRUE(reply.enemy.isAI);
    games.push_back({MatchBot(*players[index], reply), {}});
  }

  const auto over = [&] {
    return std::ranges::all_of(games, [](const Game& game) { return game.bot.won.has_value(); });
  };
  for (int half = 0; half < 2 * 900 && !over() && !HasFailure(); ++half) {
    for (Game& game : games) {
      game.bot.watch();
      game.bot.playTurn();
      if (game.bot.awaitsComputer() && game.predicted.size() == game.bot.shotsHeard.size()) {
        const bool breaks = game.bot.record.gameState == GameState::Start;
        game.predicted.push_back(breaks ? std::nullopt : std::optional(game.bot.computersChoice()));
      }
    }
    step();
  }

  ASSERT_TRUE(over());
  for (std::size_t index = 0; index < games.size(); ++index) {
    const Game& game = games[index];
    const std::vector<Hit>& heard = game.bot.shotsHeard;
    ASSERT_GE(game.predicted.size(), heard.size());
    int chosen = 0;
    for (std::size_t shot = 0; shot < heard.size(); ++shot) {
      if (!game.predicted[shot]) continue;
      EXPECT_EQ(numbers(heard[shot]), numbers(*game.predicted[shot])) << clubs[index] << " shot " << shot;
      ++chosen;
    }
    EXPECT_GE(chosen, 1) << clubs[index];
    const std::int64_t wager = configs().club.at(clubs[index]).wager;
    EXPECT_EQ(game.bot.client.info().gold, kChips + (*game.bot.won ? wager : -wager)) << clubs[index];
  }
}

}  // namespace
}  // namespace server
