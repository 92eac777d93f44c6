/*
 * Tests one player's challenge energy, weekly best score and level progress against a server whose
 * clock the test moves by hand. Each test logs in through returnAfter, which advances the clock
 * first, so waits add up within a test and a later login shows what the account has kept.
 */
#include <gtest/gtest.h>

#include "protocol/messages/challenge.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using protocol::ChallengeEnergy;
using protocol::ChallengeGetList;
using protocol::ChallengeUnlock;
using protocol::ChallengeUploadData;
using support::ScriptedClient;

struct EndlessTest : testing::Test, support::SteppedServers {
  /// The same player after so long that the session has lapsed.
  ScriptedClient& returnAfter(double seconds) {
    clock.advance(seconds);
    return loginWith(credential.uid, credential.authid);
  }

  /// Asks for energy until it is refused.
  static int runsGranted(ScriptedClient& client) {
    int runs = 0;
    while (runs < 100 && client.errOf(ChallengeEnergy{}) == 0) ++runs;
    return runs;
  }

  Credential credential = servers->prepareAccount([](Account& account) { account.energy_ext = 2; });
};

TEST_F(EndlessTest, BoughtEnergyGoesFirstAndTheRestGrowsBackToFive) {
  ScriptedClient& client = returnAfter(0);
  EXPECT_EQ(client.errOf(ChallengeEnergy{}), 0);
  EXPECT_EQ(client.info().energy_ext, 1);
  EXPECT_EQ(client.info().energy, configs().energy.full());
  // One bought point and the five untouched ones are left: 1 + 5 = 6.
  EXPECT_EQ(runsGranted(client), 6);

  // Each count drains the energy, so the waits build on one another: 599 + 1 seconds grow one
  // point, 1500 grow two with 300 left over, and 300 more complete another. A day is time for 144,
  // but growth stops at five.
  EXPECT_EQ(runsGranted(returnAfter(599)), 0);
  EXPECT_EQ(runsGranted(returnAfter(1)), 1);
  EXPECT_EQ(runsGranted(returnAfter(1500)), 2);
  EXPECT_EQ(runsGranted(returnAfter(300)), 1) << "the part of a point that had grown is kept";
  EXPECT_EQ(runsGranted(returnAfter(86400)), 5);
}

TEST_F(EndlessTest, TheWeekKeepsItsBestScoreAndHandsItOn) {
  ScriptedClient& client = returnAfter(0);
  for (const int score : {4000, 9000, 5000}) EXPECT_EQ(client.errOf(ChallengeUploadData{score}), 0);
  for (const int score : {-1, 2'000'000'000}) EXPECT_EQ(client.errOf(ChallengeUploadData{score}), kBadArguments);
  EXPECT_EQ(client.info().weeklyScore().curscore, 9000);

  const auto week = static_cast<double>(configs().challenge.weekSeconds);
  ScriptedClient& nextWeek = returnAfter(week);
  EXPECT_EQ(nextWeek.errOf(ChallengeUploadData{1200}), 0);
  EXPECT_EQ(nextWeek.info().weeklyScore().curscore, 1200);
  EXPECT_EQ(nextWeek.info().weeklyScore().lastscore, 9000);
  // The score of 1200 is now two weeks back, and the week in between had none to hand on.
  EXPECT_EQ(returnAfter(2 * week).info().weeklyScore().lastscore, 0);
}

TEST_F(EndlessTest, ClearingAStagedLevelOpensTheNext) {
  ScriptedClient& client = returnAfter(0);
  const std::vector<int>& levels = configs().challenge.levels;
  ASSERT_GE(levels.size(), 3U);
  const auto states = [&client] { return client.call(ChallengeGetList{}).challenge; };
  EXPECT_EQ(states(), (std::map<int, int>{{levels[0], 0}}));

  EXPECT_EQ(client.errOf(ChallengeUnlock{-5}), kBadArguments);
  EXPECT_EQ(client.errOf(ChallengeUnlock{levels[0]}), 0);
  EXPECT_EQ(client.errOf(ChallengeUnlock{levels[1]}), 0);
  EXPECT_EQ(client.errOf(ChallengeUnlock{levels[0]}), 0) << "a replay of a cleared level";
  // Clearing a level sets it to 1 and adds the next at 0; the replay changed nothing.
  EXPECT_EQ(states(), (std::map<int, int>{{levels[0], 1}, {levels[1], 1}, {levels[2], 0}}));

  ScriptedClient& again = returnAfter(60);
  EXPECT_EQ(again.call(ChallengeGetList{}).challenge.size(), 3U) << "kept with the account";
  EXPECT_EQ(again.errOf(ChallengeUnlock{levels.back()}), 0) << "the last, as from the pack grid, which opens nothing";
  EXPECT_EQ(again.call(ChallengeGetList{}).challenge.size(), 4U);
}

}  // namespace
}  // namespace server
