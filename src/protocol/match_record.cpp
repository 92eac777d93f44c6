/*
 * Derives the mask of absent balls and checks the turn and group of a match state.
 */
#include "protocol/match_record.h"

namespace protocol {

std::optional<int> MatchState::absentBalls() const {
  if (mapFlag || !ball_live) return mapFlag;
  int mask = 0;
  for (std::size_t ball = 0; ball < ball_live->size(); ++ball) {
    // Balls 0 and 3 gone give 1 | 8 = 9.
    if (!(*ball_live)[ball]) mask |= 1 << ball;
  }
  return mask;
}

bool MatchState::isValid() const {
  const int group = color.value_or(kOpenTable);
  return (player == kThisPlayer || player == kOpponent) &&
         (group == kOpenTable || group == kSolids || group == kStripes);
}

}  // namespace protocol
