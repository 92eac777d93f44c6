#pragma once

#include <optional>
#include <vector>

#include "game/table/rules/level_table.h"
#include "physics/shot.h"

namespace rozu {

/// The table at one moment. The mask never holds the cue ball, so going back to it brings a scratched one back.
struct Snapshot {
  physics::Layout map;
  physics::BallMask mapFlag = 0;
};

/// The level that the editor builds: a starting layout, and a demonstration step and a judge step for each shot.
class Recording {
 public:
  explicit Recording(LevelTable opened);

  /// Makes `layout` the level's own, with its parked balls out of play, and drops every step.
  void begin(const physics::Layout& layout);
  /// Drops every step, and returns the layout from which they began.
  Snapshot discard();

  /// A stroke is about to be played on the table `before`.
  void addShot(const Snapshot& before, const physics::Stroke& stroke);
  /// Its balls rest: the level will ask for just what it did.
  void judgeShot(const physics::ShotResult& shot);
  /// Drops the last shot, judged or not, and returns the table before it. Nothing when there is none.
  std::optional<Snapshot> undo();

  /// The shots recorded.
  [[nodiscard]] int round() const { return static_cast<int>(mapArray_.size()); }
  /// The level as it is saved.
  [[nodiscard]] const LevelTable& gamecfg() const { return gamecfg_; }

 private:
  void keepSteps(std::size_t count);

  LevelTable gamecfg_;
  /// The table before each shot.
  std::vector<Snapshot> mapArray_;
  /// The highest ball that any shot has potted, even one that was undone.
  int highestPotted_ = 0;
};

}  // namespace rozu
