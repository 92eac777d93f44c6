/*
 * Looks up levels, lessons and challenge stages in the loaded tables.
 */
#include "protocol/config/progress.h"

#include <algorithm>

namespace protocol {

std::int64_t ExpTable::need(int level) const {
  // Level 0 reads the first entry and level 250 the hundredth.
  return needs.at(static_cast<std::size_t>(std::clamp(level, 1, kMaxLevel) - 1));
}

int SchoolConfig::packOf(int lessonId) const {
  if (lessonId < 1) return 0;
  for (int pack = 1; pack <= packCount(); ++pack) {
    // With packs of 10 and 12 lessons, lesson 11 leaves 1, then -11, so it lies in pack 2.
    lessonId -= lessonsIn(pack);
    if (lessonId <= 0) return pack;
  }
  return 0;
}

std::optional<int> ChallengeConfig::levelAfter(int id) const {
  const auto found = std::ranges::find(levels, id);
  // An unknown id and the last level both open nothing.
  if (found == levels.end() || found + 1 == levels.end()) return std::nullopt;
  return *(found + 1);
}

bool ChallengeConfig::hasLevel(int id) const { return std::ranges::find(levels, id) != levels.end(); }

}  // namespace protocol
