// The servers as rozu-server runs them: the game server's loop, the gate's and the content server's on threads of
// their own, and the computers choosing their shots beside them. Only the clock is the test's.

#include <deque>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "match_bot.h"
#include "protocol/messages/session.h"
#include "support/sqlite_shim.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using support::ScriptedClient;

constexpr std::int64_t kChips = 100'000;
/// Long enough in real time for the game server's loop, which ticks every 50 ms, to see each step of the clock.
constexpr std::chrono::milliseconds kRealStep{60};

/// One player against the computer, and the computer's choices as the player's own copy of the table predicts them:
/// none for a break, which is drawn rather than chosen.
struct Game {
  int club = 0;
  MatchBot bot;
  std::vector<std::optional<Hit>> predicted;
  bool gaveUp = false;
};

std::tuple<double, int, int, int, int, int, int> numbers(const Hit& s) {
  return {s.vigor, s.rx, s.ry, s.tx, s.ty, s.px, s.py};
}

/// Below the servers, which open their file through it.
struct DiskFirst {
  support::FullDisk disk;
};

struct ThreadedTest : DiskFirst, testing::Test, support::SteppedServers {
  ThreadedTest() = default;
  ThreadedTest(const ThreadedTest&) = delete;
  ThreadedTest& operator=(const ThreadedTest&) = delete;
  ~ThreadedTest() override {
    if (serving_.joinable()) {
      servers->stop();
      serving_.join();
    }
  }

  /// Starts the servers as rozu-server does, with a player in each club who waits until a computer steps in.
  void startAgainstComputers(const std::vector<int>& clubs) {
    // Accounts are made before the servers run; from then on nothing but their links touches them.
    std::vector<Credential> credentials;
    for (std::size_t count = 0; count < clubs.size(); ++count) {
      credentials.push_back(servers->prepareAccount([](Account& account) {
        account.gold = kChips;
        account.level = 20;
      }));
    }
    serving_ = std::thread([this] { servers->run(); });

    std::vector<ScriptedClient::Ticket<MatchReply>> applications;
    for (std::size_t index = 0; index < clubs.size(); ++index) {
      applications.push_back(connect(credentials[index]).send(PlayApply{clubs[index]}));
    }
    // Nobody else comes, so after 4 s a computer steps in for each.
    for (int count = 0; count < 10; ++count) step();
    for (std::size_t index = 0; index < clubs.size(); ++index) {
      const MatchReply reply = clients_[index].await(applications[index]);
      ASSERT_FALSE(reply.err) << clubs[index];
      ASSERT_TRUE(reply.enemy.isAI);
      games.push_back({.club = clubs[index], .bot = MatchBot(clients_[index], reply)});
    }
  }

  [[nodiscard]] bool over() const {
    return std::ranges::all_of(games, [](const Game& game) { return game.bot.won.has_value(); });
  }

  /// Plays every match for up to `seconds`, or until all are over.
  void play(double seconds) {
    for (double left = seconds; left > 0 && !over() && !HasFailure(); left -= 0.5) {
      for (Game& game : games) {
        game.bot.watch();
        if (!game.gaveUp) game.bot.playTurn();
        if (game.bot.awaitsComputer() && game.predicted.size() == game.bot.shotsHeard.size()) {
          const bool breaks = game.bot.record.gameState == GameState::Start;
          game.predicted.push_back(breaks ? std::nullopt : std::optional(game.bot.computersChoice()));
        }
      }
      step();
    }
  }

  /// Each shot that the computer chose is the one that its player's table predicted, and the chips are paid.
  void checkResults() {
    for (const Game& game : games) {
      const std::vector<Hit>& heard = game.bot.shotsHeard;
      ASSERT_GE(game.predicted.size(), heard.size());
      for (std::size_t shot = 0; shot < heard.size(); ++shot) {
        if (game.predicted[shot]) {
          EXPECT_EQ(numbers(heard[shot]), numbers(*game.predicted[shot])) << game.club << " shot " << shot;
        }
      }
      const std::int64_t wager = configs().club.at(game.club).wager;
      EXPECT_EQ(game.bot.client.info().gold, kChips + (game.bot.won.value() ? wager : -wager)) << game.club;
    }
  }

  std::deque<Game> games;

 private:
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

  std::thread serving_;
  std::deque<ScriptedClient> clients_;
};

TEST_F(ThreadedTest, MatchesAgainstTheComputerArePlayedOutWithItsChoicesMadeAside) {
  startAgainstComputers({1, 2, 3});
  play(900);
  ASSERT_TRUE(over());
  for (const Game& game : games) {
    EXPECT_GE(std::ranges::count_if(game.predicted, [](const auto& hit) { return hit.has_value(); }), 1) << game.club;
  }
  checkResults();
}

TEST_F(ThreadedTest, AMatchThatCannotBeSettledHoldsUpNoOther) {
  startAgainstComputers({1, 2, 3});
  play(10);
  ASSERT_FALSE(over());
  disk.fill();
  Game& stuck = games.front();
  EXPECT_EQ(stuck.bot.client.errOf(PlayGiveUp{}), 0) << "the forfeit stands, and is settled when it can be";
  stuck.gaveUp = true;
  std::vector<std::size_t> shotsBefore;
  for (const Game& game : games) shotsBefore.push_back(game.bot.shotsHeard.size());
  play(40);
  EXPECT_GT(disk.refused(), 0);
  EXPECT_FALSE(stuck.bot.won.has_value()) << "told only once it is kept";
  for (std::size_t index = 1; index < games.size(); ++index) {
    EXPECT_TRUE(games[index].bot.won || games[index].bot.shotsHeard.size() > shotsBefore[index])
        << "the computer goes on shooting in club " << games[index].club;
  }

  disk.makeRoom();
  play(900);
  ASSERT_TRUE(over());
  EXPECT_EQ(stuck.bot.won, false);
  checkResults();
}

}  // namespace
}  // namespace server
