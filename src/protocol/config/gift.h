#pragma once

#include <cstdint>
#include <optional>

#include "protocol/config/rewards.h"

namespace protocol {

/// What an achievement or a mail brings: chips, gems, a cue number, an avatar number.
struct Gift {
  std::optional<std::int64_t> gold{};
  std::optional<std::int64_t> rmb{};
  std::optional<int> cue{};
  std::optional<int> icon{};

  /// Adds the first of the four that is present to the server's account or the client's record.
  void handTo(auto& player) const {
    if (gold) {
      player.gold += *gold;
    } else if (rmb) {
      player.rmb += *rmb;
    } else if (cue) {
      player.cue[*cue] = 1;
    } else if (icon) {
      player.icon[*icon] = 1;
    }
  }
};

[[nodiscard]] inline Gift rewardOf(const Achievement& achievement) {
  return {achievement.gold, achievement.rmb, achievement.cue, achievement.icon};
}

}  // namespace protocol
