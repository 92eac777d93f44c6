#pragma once

#include <optional>
#include <span>
#include <vector>

#include "physics/layout.h"
#include "physics/step.h"
#include "physics/stroke.h"

namespace physics {

class Table;

/// The events of one shot so far, each list in order of time.
struct ShotLog {
  std::vector<BallContact> contacts;
  std::vector<CushionContact> cushions;
  std::vector<Pocketing> potted;
  /// Calls of `update`, the last one included: the shot's playing time in sixtieths of a second.
  int steps = 0;

  void add(const Step& step);

  /// The ball that the cue ball struck first.
  [[nodiscard]] std::optional<int> firstBall() const;
  /// The pocket that `ball` dropped into.
  [[nodiscard]] std::optional<int> pocketOf(int ball) const;

  bool operator==(const ShotLog&) const = default;
};

/// How many different object balls struck a cushion, the jaws of the pockets included.
[[nodiscard]] int objectBallsToCushions(std::span<const CushionContact> cushions);

/// A shot played to its end.
struct ShotResult : ShotLog {
  Layout map;
  /// The balls now off the table: those that were before, and the potted ones, the cue ball included.
  BallMask mapFlag = 0;

  bool operator==(const ShotResult&) const = default;
};

/// Strikes the cue ball and steps `table` until everything rests. Under a millisecond for a break.
ShotResult playShot(Table& table, const Stroke& stroke);

/// The same on a fresh table with the game's constants.
[[nodiscard]] ShotResult playShot(const Layout& map, BallMask mapFlag, const Stroke& stroke);

}  // namespace physics
