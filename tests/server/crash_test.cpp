#include <span>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/disk.h"
#include "base/random.h"
#include "protocol/config/configs.h"
#include "protocol/messages/moves.h"
#include "protocol/messages/play.h"
#include "protocol/messages/school.h"
#include "support/scripted_client.h"
#include "support/server_process.h"

namespace server {
namespace {

using namespace protocol;
using support::ScriptedClient;

constexpr int kKills = 10;
constexpr int kGroups = 4;
constexpr int kGroupSize = 8;

/// What the server has acknowledged to one player.
struct Ledger {
  Login login;
  int wins = 0;
  int matches = 0;
  int stars = 0;
  bool chalksGiven = false;
};

/// Everybody applies at once and, once matched, one of each pair gives up; lessons and chalks are claimed in between.
/// Several groups do this side by side, so they meet each other too. It ends when the server dies.
void playUntilCutOff(std::uint16_t port, std::span<Ledger> ledgers) {
  std::deque<ScriptedClient> clients;
  for (Ledger& ledger : ledgers) {
    if (clients.emplace_back(port).call(UserRelogin{ledger.login.uid, ledger.login.authid}).err) return;
  }
  std::vector<std::optional<ScriptedClient::Ticket<MatchReply>>> applications(ledgers.size());
  std::vector<bool> playing(ledgers.size());
  // A result that comes before any match of this run is one of the last, told again since it was not seen.
  std::vector<bool> matchedHere(ledgers.size());
  for (std::size_t i = 0;; i = (i + 1) % ledgers.size()) {
    ScriptedClient& client = clients[i];
    Ledger& ledger = ledgers[i];
    const bool alive = client.call(GuideFinish{1}).ok;
    ledger.chalksGiven |= alive;
    if (ledger.stars < 87 * 3 && client.call(SchoolUnlock{ledger.stars / 3 + 1, ledger.stars % 3 + 1}).ok)
      ++ledger.stars;

    if (const auto match = applications[i] ? client.take(*applications[i]) : std::nullopt) {
      applications[i].reset();
      playing[i] = !match->err;
      matchedHere[i] = matchedHere[i] || playing[i];
      if (playing[i] && match->player == kThisPlayer) client.send(PlayGiveUp{});
    }
    const bool won = client.takePush<MovePush<Win>>().has_value();
    if (won || client.takePush<MovePush<Lose>>()) {
      if (matchedHere[i]) {
        ledger.wins += won ? 1 : 0;
        ++ledger.matches;
      }
      playing[i] = false;
      applications[i].reset();
    }
    if (!alive) return;
    if (!applications[i] && !playing[i]) applications[i] = client.send(PlayApply{1});
  }
}

TEST(Crash, AfterKillsUnderLoadAllThatWasAcknowledgedIsThereAndChipsAddUp) {
  const base::TempDir data;
  const Configs configs = loadConfigsFrom(support::sourceDir() / "assets");
  std::vector<Ledger> ledgers(std::size_t{kGroups} * kGroupSize);
  base::Random random(8);

  // On a busy machine the server is given longer and longer, until it has got as far as finishing a match.
  int slowness = 1;
  const auto anyMatch = [&] {
    return std::ranges::any_of(ledgers, [](const Ledger& ledger) { return ledger.matches > 0; });
  };

  for (int kill = 0; kill <= kKills && !HasFailure(); ++kill) {
    const support::ServerProcess server(data.path());
    std::int64_t winsLessLosses = 0;
    for (Ledger& ledger : ledgers) {
      ScriptedClient client(server.ports.game);
      if (kill == 0) ledger.login = client.call(UserGuest{});
      ASSERT_EQ(client.errOf(UserRelogin{ledger.login.uid, ledger.login.authid}), 0);
      const auto info = client.info();
      EXPECT_GE(info.info.win, ledger.wins);
      EXPECT_GE(info.info.total, ledger.matches);
      EXPECT_GE(info.schoolstars, ledger.stars);
      EXPECT_GE(info.guide.contains(1), ledger.chalksGiven);
      EXPECT_EQ(info.skill.at(1), info.guide.contains(1) ? 5 : 0);

      const int balance = 2 * info.info.win - info.info.total;
      EXPECT_EQ(info.gold, configs.checkin.welcome.gold + balance * configs.club.at(1).wager);
      winsLessLosses += balance;
      ledger.wins = info.info.win;
      ledger.matches = info.info.total;
    }
    EXPECT_EQ(winsLessLosses, 0);

    if (kill > 0 && !anyMatch()) slowness *= 2;
    std::vector<std::jthread> groups;
    for (std::size_t group = 0; group < kGroups; ++group) {
      groups.emplace_back(playUntilCutOff, server.ports.game,
                          std::span(ledgers).subspan(group * kGroupSize, kGroupSize));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(slowness * random.between(30, 200)));
    server.kill();
  }
  EXPECT_TRUE(anyMatch());
}

// The data folder is moved away under a running server, so that its next start would not find what it writes now: the
// write is refused, the log says why, and the server stops with a failing status. All that it acknowledged before is
// there when it starts on that folder again.
TEST(Crash, AServerWhoseDatabaseHasMovedRefusesTheWriteAndStops) {
  const base::TempDir folder;
  const auto data = folder.path() / "data";
  const auto away = folder.path() / "away";
  const auto log = folder.path() / "log";
  LoginReply kept;
  {
    support::ServerProcess server(data, 0, log);
    kept = ScriptedClient(server.ports.game).call(UserGuest{});
    ASSERT_FALSE(kept.err);
    std::filesystem::rename(data, away);
    const auto refused = ScriptedClient(server.ports.game).call(UserGuest{});
    EXPECT_EQ(refused.err, protocol::Error(500));
    EXPECT_EQ(server.awaitExit(std::chrono::seconds(10)), 1);
  }
  EXPECT_THAT(base::readFile(log).value_or(""), testing::HasSubstr("has moved or vanished"));

  std::filesystem::rename(away, data);
  const support::ServerProcess again(data);
  EXPECT_EQ(ScriptedClient(again.ports.game).errOf(UserRelogin{kept.uid, kept.authid}), 0);
}

}  // namespace
}  // namespace server
