#pragma once

#include <vector>

#include "lesson_author/play.h"

namespace author {

/// A lesson in the making: the balls placed so far, and the strokes found for them.
struct Draft {
  Position start;
  std::vector<Play> plays;
  std::vector<rozu::JudgeStep> steps;
  /// Where balls roll in those strokes.
  std::vector<Path> lanes;

  void add(const Play& played, const rozu::JudgeStep& step);
  /// Whether one more ball can stand at `spot`: on the cloth, and `gap` from every lane and ball.
  [[nodiscard]] bool hasRoomAt(Spot spot, double gap) const;
};

/// The point of a pocket that a ball is best sent at.
[[nodiscard]] Spot mouthOf(int pocket);
/// Whether a ball may be placed at `spot`, and `inset` clear of the cushions.
[[nodiscard]] bool onCloth(Spot spot, double inset = 0);
[[nodiscard]] double distanceToPockets(Spot spot);
/// Whether a circle lies wholly on the cloth: inside the cushions, and clear of the pocket mouths and holes.
[[nodiscard]] bool circleOnCloth(Spot centre, double radius);

}  // namespace author
