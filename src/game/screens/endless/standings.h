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

}  // namespace rozu
