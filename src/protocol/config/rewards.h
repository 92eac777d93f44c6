#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace protocol {

/// The counter of the player record that a daily reward adds to: "gold", "rmb" or "ticket".
enum class RewardItem { Chips, Gems, Tickets };

struct DailyReward {
  RewardItem item = RewardItem::Tickets;
  int pay = 0;
};

/// The configuration "checkin": what players are given for turning up.
struct CheckinConfig {
  struct Welcome {
    std::int64_t gold = 0;
    std::int64_t rmb = 0;
    int ticket = 0;
  };
  struct FreeChips {
    std::int64_t gold = 0;
    int intervalSeconds = 0;
  };

  /// The rewards of a run of consecutive days, after which it starts over.
  std::vector<DailyReward> day;
  /// What a new account starts with.
  Welcome welcome;
  FreeChips freeChips;

  /// The reward of a day counted from 1, or null.
  [[nodiscard]] const DailyReward* rewardOf(int dayNumber) const;
};

/// How a newly earned achievement is announced.
enum class AchievementType {
  Toast = 1,
  /// A dialog with a share button: after the match, or at once in the shop.
  Dialog = 2,
};

/// The figure of an account that an achievement watches.
enum class Measure {
  Wins,
  Matches,
  WinStreak,
  Clearances,
  BallsPotted,
  Level,
  LessonStars,
  LessonCups,
  EndlessScore,
  Cues,
  Avatars,
  Friends,
};

struct Achievement {
  int id = 0;
  AchievementType type = AchievementType::Toast;
  std::string txt_levelname;
  std::string txt_describe;

  /// Earned when `measure` reaches `goal`.
  Measure measure = Measure::Wins;
  std::int64_t goal = 0;

  /// The reward: chips, gems, a cue number, an avatar number.
  std::optional<std::int64_t> gold;
  std::optional<std::int64_t> rmb;
  std::optional<int> cue;
  std::optional<int> icon;
};

/// The configuration "achievement".
struct AchievementList {
  /// In display order.
  std::vector<Achievement> entries;

  [[nodiscard]] const Achievement* find(int id) const;
};

}  // namespace protocol
