#pragma once

#include "game/table/rules/level_table.h"
#include "physics/shot.h"

namespace rozu {

enum class Verdict {
  Win,
  Lose,
  /// A target dropped: the player shoots again for free.
  Continue,
  /// No target dropped, which uses a stroke.
  Turn,
  /// Uses a stroke and gives ball in hand.
  Foul,
};

/// What the judge has counted so far, from which a lesson's stars follow.
struct JudgeCounts {
  /// Required balls potted.
  int start_inballcount = 0;
  /// Target circles that held their ball.
  int star_inPoscount = 0;
  /// Steps whose contact rule held.
  int kballCount = 0;
};

/// Judges the strokes of one attempt at a single-player level. It needs no display: hand it what `physics::playShot`
/// returns.
class RuleChallenge {
 public:
  enum class State { Playing, Won, Lost };

  /// `level` must outlive the engine.
  explicit RuleChallenge(const LevelTable& level);

  /// Judges the next stroke. A `Turn` or `Foul` that uses the last stroke leaves the level lost. A stroke past the last
  /// judge step is judged by targets, obstacles and fouls alone.
  Verdict step(const physics::ShotResult& shot);

  /// Ends the level from outside, as when its clock runs out. Later strokes change the state no more.
  void finish(State end);

  [[nodiscard]] State state() const { return state_; }
  /// Strokes left.
  [[nodiscard]] int pole() const { return pole_; }
  /// The judge step that the next stroke must meet, counted from 1.
  [[nodiscard]] int hit() const { return hit_; }
  [[nodiscard]] const JudgeCounts& counts() const { return counts_; }

 private:
  Verdict byLessonRules(const physics::ShotResult& shot);
  Verdict byChallengeRules(const physics::ShotResult& shot);
  /// Whether the stroke meets its step. Counts as it goes.
  bool jugde(const physics::ShotResult& shot);

  const LevelTable* level_;
  State state_ = State::Playing;
  int targetsLeft_;
  int pole_;
  int hit_ = 1;
  JudgeCounts counts_;
};

/// The stars of a won lesson, 0 to 3: one for every required ball, two for every step's position too, three for doing
/// that within the level's time, counted in whole seconds rounded up.
[[nodiscard]] int starsEarned(const LevelTable& level, const JudgeCounts& counts, double seconds);

}  // namespace rozu
