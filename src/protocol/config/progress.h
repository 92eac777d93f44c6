#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace protocol {

inline constexpr int kMaxLevel = 100;

/// The configuration "exp".
struct ExpTable {
  /// One entry for each level, level 1 first.
  std::vector<std::int64_t> needs;

  /// The experience it takes to leave `level`, which is held within 1 to 100.
  [[nodiscard]] std::int64_t need(int level) const;
};

/// The configuration "energy".
struct EnergyConfig {
  /// Units of the player record's `energy` in one point. Despite the name they are milliseconds.
  std::int64_t secondPerEnergy = 1;
  int maxEnergy = 0;

  [[nodiscard]] std::int64_t full() const { return secondPerEnergy * maxEnergy; }
};

/// The configuration "school": the chapters ("packs") of the lesson course, numbered from 1.
/// Lesson ids run from 1 through all packs without gaps.
struct SchoolConfig {
  static constexpr int kStarsPerLesson = 3;

  /// Lessons in each pack.
  std::vector<int> levels;
  /// The star total that opens each pack.
  std::vector<int> unpack;

  [[nodiscard]] int packCount() const { return static_cast<int>(levels.size()); }
  [[nodiscard]] bool isPack(int pack) const { return pack >= 1 && pack <= packCount(); }
  [[nodiscard]] int lessonsIn(int pack) const { return levels.at(static_cast<std::size_t>(pack - 1)); }
  [[nodiscard]] int starsToOpen(int pack) const { return unpack.at(static_cast<std::size_t>(pack - 1)); }
  /// The pack that holds a lesson, or 0 when there is no such lesson.
  [[nodiscard]] int packOf(int lessonId) const;
};

/// The configuration "challenge": the server's rules for the endless mode's weekly ranking.
struct ChallengeConfig {
  std::int64_t weekSeconds = 1;
  /// Seconds from the Unix epoch to the start of a ranking week.
  std::int64_t weekOffsetSeconds = 0;
  /// No run can earn more.
  std::int64_t maxScore = 0;
  /// The ids of the staged challenge levels, in the order in which clearing one opens the next. The first is open.
  std::vector<int> levels;

  /// The level that clearing `id` opens, if any.
  [[nodiscard]] std::optional<int> levelAfter(int id) const;
  [[nodiscard]] bool hasLevel(int id) const;
};

}  // namespace protocol
