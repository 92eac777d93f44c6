#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/table/rules/level_table.h"
#include "lesson_author/play.h"

// The staged challenge: forty fixed tables in four packs, each won by potting every target without an obstacle.
namespace author {

/// What is listed after the balls in play.
enum class Parking { None, Rack, Row };

/// One table as the level list asks for it.
struct LegacyPlan {
  int packageid = 0;
  int levelid = 0;
  int balls = 0;
  int targets = 0;
  /// The image of ids 1, 2, 3 ...: R is the red ball, K the black one.
  std::string images;
  Parking parking = Parking::None;
  /// 9999 for no clock.
  int time = 9999;
  int pole = 1;
  /// Table pixels, cue ball first, for the layouts that are given; empty for those left to the search.
  std::vector<double> layout;

  /// "2_5"
  [[nodiscard]] std::string key() const { return std::to_string(packageid) + '_' + std::to_string(levelid); }
};

[[nodiscard]] const std::vector<LegacyPlan>& legacyPlans();

/// The spots listed after the balls in play, in table pixels.
[[nodiscard]] std::vector<Spot> parkingSpots(Parking parking);

/// The table of `plan` with its balls at `balls` (cue ball first, as many as are in play).
[[nodiscard]] rozu::LevelTable legacyTable(const LegacyPlan& plan, const std::vector<Spot>& balls);

/// The balls of a table that are in play, and where they stand.
[[nodiscard]] Position legacyStart(const rozu::LevelTable& table);

/// Strokes that win `table` one after the other, each potting a target and neither an obstacle nor the cue ball, and
/// each still doing so when it is aimed a little off. Nothing when the search finds none.
[[nodiscard]] std::optional<std::vector<physics::Stroke>> solveLegacy(const rozu::LevelTable& table,
                                                                      std::uint64_t seed);

/// A table for `plan` and the strokes that win it: the given layout, or else the first of a series of random ones that
/// can be won. The same seed gives the same table.
struct LegacyLevel {
  rozu::LevelTable table;
  std::vector<physics::Stroke> strokes;
};
[[nodiscard]] std::optional<LegacyLevel> searchLegacy(const LegacyPlan& plan, std::uint64_t seed);

/// The table file, with `ball_map` in table pixels as the game reads it.
[[nodiscard]] std::string legacyFile(const rozu::LevelTable& table);

}  // namespace author
