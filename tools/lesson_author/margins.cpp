/*
 * Replays a stroke with small changes to find how exactly it must be played. Each probe is a full
 * run of `play`, judged by `passes` or `masters`. `measureMargins` and `centred` walk outwards
 * from the played stroke until the judge says no; they take that stroke itself as good and do not
 * try it again.
 */
#include "lesson_author/margins.h"

#include <algorithm>

namespace author {
namespace {

constexpr double kAimStep = kMouseAim / 2;
// At 0.05° a step, neither side can measure more than 1.2°.
constexpr int kMostAimSteps = 24;
constexpr double kPowerStep = 0.01;
constexpr int kMostPowerSteps = 12;
/// Six pixels on the spin control.
constexpr physics::Fixed kSpinSlip = physics::ONE / 25;

// Stops at the first step that fails, so a good stretch beyond a gap does not count.
int stepsWhile(int most, const auto& holds) {
  int steps = 0;
  while (steps < most && holds(steps + 1)) ++steps;
  return steps;
}

double aimRoom(const Play& played, const rozu::JudgeStep& step, int way) {
  return kAimStep * stepsWhile(kMostAimSteps, [&](int n) {
           return play(played.start, turned(played.stroke, way * n * kAimStep)).passes(step);
         });
}

// Upward steps past full power are cut to it by `scaled` and replay the same stroke.
double powerRoom(const Play& played, const rozu::JudgeStep& step, int way) {
  return kPowerStep * stepsWhile(kMostPowerSteps, [&](int n) {
           return play(played.start, scaled(played.stroke, 1 + way * n * kPowerStep)).masters(step);
         });
}

}  // namespace

Margins measureMargins(const Play& played, const rozu::JudgeStep& step) {
  return {std::min(aimRoom(played, step, -1), aimRoom(played, step, 1)),
          std::min(powerRoom(played, step, -1), powerRoom(played, step, 1))};
}

physics::Stroke centred(const Play& played, const rozu::JudgeStep& step) {
  // With 0.6° of room anticlockwise and 0.2° clockwise, this turns the stroke 0.2° anticlockwise.
  return turned(played.stroke, (aimRoom(played, step, 1) - aimRoom(played, step, -1)) / 2);
}

bool forgivesTheHand(const Play& played, const rozu::JudgeStep& step) {
  const physics::Stroke& stroke = played.stroke;
  const auto masters = [&](const physics::Stroke& slip) { return play(played.start, slip).masters(step); };
  return std::ranges::all_of(std::array{-1, 1}, [&](int way) {
    return masters(turned(stroke, way * kMouseAim)) &&
           (stroke.ty == 0 || masters(withSpin(stroke, stroke.tx + way * kSpinSlip, stroke.ty)));
  });
}

std::vector<Play> shortcuts(const Play& played, const rozu::JudgeStep& step) {
  constexpr int kAims = 1440;
  std::vector<Play> found;
  // Aim 0 is the played stroke itself, so the quarter-degree steps begin at 1.
  for (int aim = 1; aim < kAims; ++aim) {
    Play other = play(played.start, turned(played.stroke, aim * 360.0 / kAims));
    const bool clean = other.passes(step) && other.result.firstBall() == played.result.firstBall() &&
                       (other.result.contacts.size() == 1 || other.result.contacts[1].a == physics::kCueBall);
    if (clean && other.cushions() < played.cushions()) found.push_back(std::move(other));
  }
  return found;
}

}  // namespace author
