/*
 * Derives two figures of a player's record for the profile views.
 */
#include "game/screens/friends/player_figures.h"

#include <cstdint>

namespace rozu {

int winRate(const protocol::PlayStatistics& info) {
  if (info.win <= 0 || info.total <= 0) return 0;
  const std::int64_t win = info.win;
  const std::int64_t total = info.total;
  // One win in eight games is 12.5 percent: (200 + 8) / 16 gives 13.
  return static_cast<int>((200 * win + total) / (2 * total));
}

int lessonCups(const protocol::PlayerRecord& player) {
  int cups = 0;
  for (const auto& [pack, award] : player.schoolaward) cups += award;
  return cups;
}

}  // namespace rozu
