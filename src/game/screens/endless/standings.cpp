#include "game/screens/endless/standings.h"

#include <algorithm>
#include <array>

namespace rozu {

int placeReached(const std::vector<FriendPtr>& ranking, int place, int score) {
  const auto passed = std::ranges::find_if(ranking, [score](const FriendPtr& row) { return score > row->score; });
  return std::min(place, static_cast<int>(passed - ranking.begin()) + 1);
}

void giveSampleScores(const std::vector<FriendPtr>& ranking) {
  constexpr std::array kScores{2000, 1000, 500};
  for (std::size_t row = 0; row < std::min(ranking.size(), kScores.size()); ++row)
    ranking[row]->score = kScores.at(row);
}

}  // namespace rozu
