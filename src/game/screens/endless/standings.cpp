/*
 * Works out the place a score earns in a ranking and builds the sample rankings for the developer
 * switches.
 */
#include "game/screens/endless/standings.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace rozu {

// Needs a ranking sorted from the highest score down, as the first lower score decides. Against
// 2000, 1000 and 500, a score of 1100 finds index 1 and so place 2. If nobody is lower, the
// minimum keeps the present place.
int placeReached(const std::vector<FriendPtr>& ranking, int place, int score) {
  const auto passed = std::ranges::find_if(ranking, [score](const FriendPtr& row) { return score > row->score; });
  return std::min(place, static_cast<int>(passed - ranking.begin()) + 1);
}

void giveSampleScores(const std::vector<FriendPtr>& ranking) {
  constexpr std::array kScores{2000, 1000, 500};
  for (std::size_t row = 0; row < std::min(ranking.size(), kScores.size()); ++row)
    ranking[row]->score = kScores.at(row);
}

FriendPtr sampleFriend(const char* name, int level) {
  auto entry = std::make_shared<Friend>();
  entry->name = entry->nickname = name;
  entry->level = level;
  return entry;
}

void useSampleRanking(OwnRanking& me, std::vector<FriendPtr>& installed, std::vector<FriendPtr> friends) {
  constexpr int kLevel = 11;
  constexpr int kPlace = 3;
  installed = std::move(friends);
  me.name = "me";
  me.level = kLevel;
  me.rankPoint = sampleFriend("me", kLevel);
  me.rankPoint->index = kPlace;
  // Third place with a new rank of 1 gives the rank-up screen two overtakes.
  me.rank = 1;
}

}  // namespace rozu
