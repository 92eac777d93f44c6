/*
 * Opens the friends screen for a player with 2,000 friends while the server holds each account to
 * a tight request limit, and checks that the whole list still arrives. The test restarts the
 * servers with the new limits, signs in and walks to the lobby by scenario steps, then writes the
 * friends straight into the server's world. Only after that is the request log cleared and the
 * screen opened, so the checks at the end cover the traffic of that screen alone.
 */
#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/disk.h"
#include "drive/steps.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/net/user_info.h"
#include "game/services/services.h"
#include "server/world.h"
#include "support/paths.h"

namespace rozu {
namespace {

constexpr int kFriends = 2'000;

// Matches whole command names, so a longer name that merely starts with the command is not
// counted.
int count(const std::vector<std::string>& requests, std::string_view command) {
  return static_cast<int>(std::ranges::count(requests, command));
}

TEST(FriendsScreen, TwoThousandFriendsComeWithinThePaceOnOneLink) {
  base::TempDir folder;
  drive::Steps steps;
  drive::Rig rig{
      {.installation = {support::buildDir() / "res", support::buildDir() / "content"}, .dataDir = folder.path()}};
  // An account's pace as the server may hold it: a few requests a second, and a burst of some dozens.
  rig.stopServers();
  // The limits are set while the servers are stopped, so that they start with them. At four
  // requests a second, one request for each friend would need about 500 seconds, so the screen has
  // to ask in batches.
  rig.serverOptions().limits.requestBurst = 30;
  rig.serverOptions().limits.requestInterval = std::chrono::milliseconds(250);
  rig.startServers();
  steps.perform(rig, {.verb = "account", .text = "level=9", .words = {"level=9"}});
  for (const drive::Step& step : drive::readScenario(support::sourceDir() / "tests/scenarios/include/lobby.steps")) {
    steps.perform(rig, step);
  }
  server::World& world = rig.servers().world();
  const auto player = server::parseUserId(rig.client().userinfo._id);
  for (int n = 0; n < kFriends; ++n) {
    const server::Credential friendOf =
        rig.servers().prepareAccount([n](server::Account& account) { account.nickname = fmt::format("Friend{}", n); });
    // Only the player's own account gets the entry; the friend's side of the friendship stays
    // unwritten.
    world.accounts.change(player,
                          [&](server::Account& account) { account.friends[server::parseUserId(friendOf.uid)] = 1; });
  }
  steps.perform(rig, {.verb = "own-packs"});
  // Signing in and walking to the lobby have filled the log by now, and their requests would spoil
  // the counts below.
  rig.requests.clear();
  int drops = 0;
  // The handler writes to drops, which is declared first and therefore outlives the connection.
  const base::ScopedConnection dropped = rig.client().network.session.onDisconnect.add([&drops] { ++drops; });

  steps.perform(rig, {.verb = "tap", .text = "btt_friend", .words = {"btt_friend"}});
  steps.perform(rig, {.verb = "wait-screen", .text = "ui.mode_friendship", .words = {"ui.mode_friendship"}});
  rig.run(60);

  const FriendList& friends = rig.client().services.friendList;
  EXPECT_EQ(friends.trevlo.size(), std::size_t{kFriends});
  // all_of also holds for an empty list, so it is the size check above that gives this one its
  // meaning.
  EXPECT_TRUE(std::ranges::all_of(friends.trevlo, [](const auto& entry) { return entry.second->userid.has_value(); }))
      << "every record came";
  // Fifty friends to a request makes 40 requests for 2,000, and two more are tolerated: 42 at
  // most.
  EXPECT_LE(count(rig.requests, "user.getFriendsInfo"), kFriends / 50 + 2);
  EXPECT_EQ(count(rig.requests, "user.getFriendUserInfo"), 0);
  EXPECT_EQ(drops, 0) << "the link was lost";
  // A client that lost its link and came back would show up here, even with the list complete.
  for (const char* again : {"conn.resume", "user.relogin", "user.guest"}) EXPECT_EQ(count(rig.requests, again), 0);
}

}  // namespace
}  // namespace rozu
