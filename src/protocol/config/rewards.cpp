/*
 * Looks up check-in rewards by day and achievements by id, returning pointers into the
 * configuration's own vectors, or null when nothing matches.
 */
#include "protocol/config/rewards.h"

#include <algorithm>

namespace protocol {

const DailyReward* CheckinConfig::rewardOf(int dayNumber) const {
  if (dayNumber < 1 || dayNumber > std::ssize(day)) return nullptr;
  return &day[static_cast<std::size_t>(dayNumber - 1)];
}

const Achievement* AchievementList::find(int id) const {
  const auto found = std::ranges::find(entries, id, &Achievement::id);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace protocol
