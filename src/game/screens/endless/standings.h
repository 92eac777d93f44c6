#pragma once

#include <vector>

#include "game/services/friend_list.h"

namespace rozu {

/// The places that earn a cup.
inline constexpr int kPodium = 3;

/// The best place, counted from 1, that `score` takes for a player who stands at `place` of `ranking`. A tie passes
/// nobody.
[[nodiscard]] int placeReached(const std::vector<FriendPtr>& ranking, int place, int score);

/// For the developer switch `facebook`: the first three score 2000, 1000 and 500.
void giveSampleScores(const std::vector<FriendPtr>& ranking);

/// A friend of the sample rankings.
[[nodiscard]] FriendPtr sampleFriend(const char* name, int level);
/// For the developer switches: `friends` stand in for the ranking, and the player, "me" at level 11, stands third and
/// is to reach the first place.
void useSampleRanking(OwnRanking& me, std::vector<FriendPtr>& installed, std::vector<FriendPtr> friends);

}  // namespace rozu
