#pragma once

#include "game/table/pool_challenge.h"

namespace rozu {

/// The first tutorial: one stroke, which is only offered while the aim is about right.
class PoolGuide final : public PoolChallenge {
 public:
  using PoolChallenge::PoolChallenge;

  /// The player has moved the aim.
  base::Signal<> aimed;
  /// The aim has entered the window of good aims, and has left it.
  base::Signal<> hitShow;
  base::Signal<> hitHide;
  /// The target has dropped; the verdict is still to come.
  base::Signal<> achTip;

  void rotationSubline(double rotation) override;
  void dragSubline(TablePoint step) override;

  /// The aim that `setSubLine` sweeps to.
  void setSubLineRange(TablePoint from, TablePoint to);
  /// Demonstrates aiming: along the table at 0, at the end of the range at 1. Raises nothing.
  void setSubLine(double progress) { updateSublineWithRotation(-progress * sweep_); }

 private:
  void collision(const physics::Step& step) override;
  void hit_end(const physics::ShotResult& shot) override;
  void finish(bool won) override { PoolChallenge::finish(won || whiteball_); }
  void updateAni();

  double sweep_ = 0;
  bool inWindow_ = false;
  /// The cue ball followed the target in, which a beginner is forgiven.
  bool whiteball_ = false;
};

}  // namespace rozu
