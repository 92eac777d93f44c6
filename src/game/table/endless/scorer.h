#pragma once

#include <optional>

#include "base/signal.h"
#include "game/table/endless/record.h"
#include "game/table/endless/spawner.h"
#include "physics/shot.h"

namespace rozu::endless {

/// Judges the strokes of an endless run and keeps its record.
class Scorer {
 public:
  static constexpr int kMostRevives = 5;

  /// What came of one pocketing, beyond the prize of the ball's class.
  struct Outcome {
    /// The count to announce. The cue ball and black balls lengthen a combo without a word.
    std::optional<int> combo;
    bool giftPaid = false;
  };

  explicit Scorer(const Spawner& spawner) : spawner_(spawner) {}

  [[nodiscard]] const RunRecord& record() const { return record_; }

  /// Counts the round, and the level too when no red ball is left. True when the level rose.
  bool beginRound();
  /// The present gift pocket pays from now on: once, and only in this round.
  void armGift() { giftArmed_ = true; }

  /// Scores a ball as it drops.
  Outcome pocket(const physics::Pocketing& drop);
  /// Counts the balls of a finished stroke. It is fair when it struck a red first, potted one and kept the cue ball.
  [[nodiscard]] bool judge(const physics::ShotLog& shot);
  /// Ends the combo and takes a life.
  void foul();

  /// The lives have run out. Gives the number of the revive on offer, from 1, while there is one.
  [[nodiscard]] std::optional<int> ending();
  void revive();

  /// After every prize, and at the start of every round.
  base::Signal<> updateScore;

 private:
  void addScore(const Prize& prize);
  void announce();

  const Spawner& spawner_;
  RunRecord record_;
  bool giftArmed_ = false;
};

}  // namespace rozu::endless
