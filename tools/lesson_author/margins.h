#pragma once

#include "lesson_author/play.h"

namespace author {

/// Degrees that a mouse can resolve: a click one pixel off at 570 px, or a drag of one pixel at 170 px.
inline constexpr double kMouseAim = 0.1;

/// How far a stroke may stray to either side.
struct Margins {
  /// Degrees within which it passes its step.
  double aim = 0;
  /// The share of its power within which it also stays in the circle.
  double power = 0;

  /// Grows with the chance that a hand finds the stroke.
  [[nodiscard]] double ease() const { return aim * power; }
};

[[nodiscard]] Margins measureMargins(const Play& played, const rozu::JudgeStep& step);

/// The stroke in the middle of the aims around `played` that pass `step`.
[[nodiscard]] physics::Stroke centred(const Play& played, const rozu::JudgeStep& step);

/// Whether the circle still holds the cue ball when the aim is a pixel off or the spin dot a few.
[[nodiscard]] bool forgivesTheHand(const Play& played, const rozu::JudgeStep& step);

/// The strokes of the same power and spin that pass `step` by fewer cushions without touching another ball.
[[nodiscard]] std::vector<Play> shortcuts(const Play& played, const rozu::JudgeStep& step);

}  // namespace author
