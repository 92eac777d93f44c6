#pragma once

#include <functional>

#include "game/table/endless/effects.h"
#include "game/table/endless/scorer.h"
#include "game/table/endless/spawner.h"
#include "game/table/rozu.h"

namespace rozu {

/// An endless run: waves of red balls, a round for every stroke, and a life for every foul. It is never won.
class PoolEndless : public Rozu {
 public:
  /// `screen` is where its effects play.
  PoolEndless(const TableSetting& setting, const kivo::Layout& screen);

  void startGame();
  /// Moves every object ball to a new random spot.
  void repos() { spawner_.repos(); }

  /// The two answers to `outOfLives`: go on with one life and the ball in hand, or end the run.
  void revive();
  void lose();

  void hit(double power) override;
  [[nodiscard]] bool sight(int ball) const override { return spawner_.classOf(ball).crash(); }
  [[nodiscard]] const endless::RunRecord& record() const { return scorer_.record(); }

  /// The record has changed, or a round begins.
  base::Signal<> updateScore;
  /// The run waits. Gives the number of the revive on offer, from 1; once those are used up `lose` comes instead.
  base::Signal<int> outOfLives;

 protected:
  void collision(const physics::Step& step) override;
  void hit_end(const physics::ShotResult& shot) override;

 private:
  void followSpawner();
  void dress(int number);
  void round();
  void turn();
  void whiteBallBack(std::function<void()> then);
  void foul();

  endless::Spawner spawner_;
  endless::Scorer scorer_;
  endless::Effects effects_;
  /// Where the cue ball stood at the latest stroke.
  StagePoint strokeSpot_;
};

}  // namespace rozu
