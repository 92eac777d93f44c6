#pragma once

#include "game/table/rozu.h"
#include "game/table/rules/rule_challenge.h"

namespace rozu {

/// One attempt at a single-player level, judged by its `RuleChallenge`.
class PoolChallenge : public Rozu {
 public:
  PoolChallenge(const TableSetting& setting, LevelTable level);

  /// Raises `life` and `turn` at once, and `turn` and `play` on the next frame.
  void startGame();

  /// Ends the level as lost, as when its clock runs out. Does nothing once it is over.
  void lose();

  [[nodiscard]] const RuleChallenge& rule() const { return rule_; }

 protected:
  void hit_end(const physics::ShotResult& shot) override;
  /// Locks the table for good and tells the screen.
  virtual void finish(bool won);

 private:
  void judge(const physics::ShotResult& shot);
  void turn();
  void foul(const physics::ShotResult& shot);

  RuleChallenge rule_;
  bool opened_ = false;
};

}  // namespace rozu
