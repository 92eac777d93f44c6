#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/agent.h"
#include "protocol/config/progress.h"
#include "protocol/player_record.h"

namespace rozu {

inline constexpr int kMaxEnergyPoints = 5;
inline constexpr base::Seconds kSecondsPerEnergyPoint = 600;

/// The fixed player counts that the friend challenge's club picker shows, club 1 first.
inline constexpr std::array<int, 8> clubOnlNum = {500, 430, 400, 320, 290, 151, 95, 67};

/// The player's record as this client keeps it. Screens change it in place, and then fire `updateInfoEvent`.
struct UserInfo : protocol::OwnRecord {
  /// Empty until the first refresh and after a logout, when the whole record has its default values.
  std::string userid;

  /// Energy points, 0 to 5.
  int energy_num = 0;
  /// Until the next point. Goes on cycling when there are five.
  base::Seconds energy_time = 0;
  /// Until free chips can be drawn.
  base::Seconds drawGoldTime = 0;

  /// Lesson id to its best stars.
  std::map<int, int> schoolstar;
  /// Achievements earned during a match, to be announced after it.
  std::vector<int> achTip;

  /// Rows of the list screens that the player has used since logging in.
  std::set<int> challenge_state;
  std::set<int> school_state;
  std::set<int> achievement_state;
  std::set<int> mailbox_state;

  [[nodiscard]] bool loaded() const { return !userid.empty(); }
  /// 0 for a lesson not yet won.
  [[nodiscard]] int starsOf(int lessonId) const;

  /// Sets `energy_num` and `energy_time` from the server's figure.
  void setEnergy(std::int64_t energy, const protocol::EnergyConfig& config);
  /// Runs the countdowns on by `step`.
  void advance(base::Seconds step);
};

/// The balances that a counter on screen showed last, from which the next one counts up.
struct ShownBalances {
  std::int64_t gold = 0;
  std::int64_t rmb = 0;
};

}  // namespace rozu
