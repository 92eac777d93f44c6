#pragma once

#include <array>
#include <optional>
#include <string_view>

// What the endless mode puts on the table, what each thing is worth, and when it comes.
namespace rozu::endless {

/// In the order in which they spawn, so reds take the free slots before blacks do.
enum class BallId { White, Red, Black, Red1, Red2, Red3 };

enum class BallType { White, Red, Black };

/// What a pocketing adds to the record.
struct Prize {
  int score = 0;
  int gold = 0;
  int pole = 0;
  /// The keyframe table that plays at the pocket; empty for none.
  std::string_view effect = {};
};

enum class Counter { Level, Round };

struct SpawnRule {
  int num = 1;
  Counter counter = Counter::Level;
  /// The counter's value at the first spawn, the steps to each next one, and up to how many more are drawn.
  int first = 0;
  int cd = 1;
  int cdr = 0;
  /// For how many steps it lasts; for good when absent.
  std::optional<int> duration = {};
  /// The keyframe table that plays where it appears; empty for none.
  std::string_view effect = {};
};

struct BallClass {
  BallId id;
  BallType type;
  /// The number of its surface map.
  int res = 0;
  Prize inhole = {};
  SpawnRule spawn = {};
  /// A special ball is not added: a ball of this class turns into it for a while.
  std::optional<BallId> protype = {};

  /// Whether it may be struck first.
  [[nodiscard]] constexpr bool crash() const { return type == BallType::Red; }
};

inline constexpr auto kBallClasses = std::to_array<BallClass>({
    {.id = BallId::White, .type = BallType::White, .res = 0, .spawn = {.cd = 1'000'000}},
    {.id = BallId::Red,
     .type = BallType::Red,
     .res = 17,
     .inhole = {.score = 850, .effect = "actiongroup_goalscore"},
     .spawn = {.num = 5, .effect = "actiongroup_appear"}},
    {.id = BallId::Black, .type = BallType::Black, .res = 16, .inhole = {.score = -300}, .spawn = {.first = 2}},
    // The high-score ball and the chip ball are scheduled beyond the reach of any run.
    {.id = BallId::Red1,
     .type = BallType::Red,
     .res = 9,
     .inhole = {.score = 2550, .effect = "actiongroup_goalscore"},
     .spawn = {1, Counter::Round, 99'999'999, 4, 1, 1, "actiongroup_goalscore"},
     .protype = BallId::Red},
    {.id = BallId::Red2,
     .type = BallType::Red,
     .res = 18,
     .inhole = {.score = 850, .gold = 5, .effect = "actiongroup_goalclip"},
     .spawn = {2, Counter::Round, 100'000, 100'000, 1, 1, "appearchip"},
     .protype = BallId::Red},
    // The life ball.
    {.id = BallId::Red3,
     .type = BallType::Red,
     .res = 19,
     .inhole = {.pole = 1, .effect = "thunder"},
     .spawn = {1, Counter::Round, 12, 10, 1, 1, "appearthunder"},
     .protype = BallId::Red},
});

[[nodiscard]] constexpr const BallClass& ballclass(BallId id) { return kBallClasses.at(static_cast<std::size_t>(id)); }

/// The gift pocket.
inline constexpr Prize kGiftPrize{.score = 2000};
inline constexpr SpawnRule kGiftSpawn{
    .counter = Counter::Round, .first = 5, .cd = 6, .duration = 1, .effect = "highhole"};

}  // namespace rozu::endless
