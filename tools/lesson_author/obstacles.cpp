#include "lesson_author/obstacles.h"

#include <algorithm>

#include "lesson_author/margins.h"

namespace author {
namespace {

using physics::kCueBall;

/// From the middle of a lane to an obstacle's centre: a ball passes with 18 px to spare.
constexpr double kGap = 44;
constexpr double kPocketGap = 64;
constexpr int kTries = 200;

/// A point of `path`, `share` of the way along, and the heading there.
std::pair<Spot, Spot> along(const Path& path, double share) {
  double left = 0;
  for (std::size_t i = 1; i < path.size(); ++i) left += std::abs(path[i] - path[i - 1]) * share;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Spot leg = path[i] - path[i - 1];
    if (left < std::abs(leg)) return {path[i - 1] + unit(leg) * left, unit(leg)};
    left -= std::abs(leg);
  }
  return {path.back(), 1};
}

class Placer {
 public:
  Placer(const LessonPlan& plan, Draft& draft, base::Random& random)
      : waiting_(plan.obstacles), draft_(draft), random_(random), ways_(draft.lanes) {
    keepNextShotsOpen();
  }

  [[nodiscard]] bool done() const { return waiting_.empty(); }

  /// Stands a ball on `path`, between the shares `from` and `to` of its length.
  bool block(const Path& path, double from, double to) {
    for (int tries = 0; tries < kTries && !done(); ++tries) {
      if (tryAt(along(path, random_.real(from, to)).first)) return true;
    }
    return false;
  }

  /// Stands a ball beside one of the ways, and a second one across from it if there is room.
  bool gate(double width) {
    for (int tries = 0; tries < kTries && !done(); ++tries) {
      const Path& way = random_.pick(ways_);
      const auto [spot, heading] = along(way, random_.unit());
      const Spot across = heading * Spot(0, random_.unit() < 0.5 ? -width : width);
      if (!tryAt(spot + across)) continue;
      if (!done()) tryAt(spot - across);
      return true;
    }
    return false;
  }

 private:
  void keepNextShotsOpen() {
    constexpr int kSpokes = 8;
    for (std::size_t next = 1; next < draft_.plays.size(); ++next) {
      const Play& shot = draft_.plays[next];
      const double radius = draft_.steps[next - 1].position.at(kCueBall).r;
      for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const Spot from = shot.start[kCueBall] + std::polar(radius * 0.7, spoke * 360.0 / kSpokes * kDegree);
        draft_.lanes.push_back({from, shot.start[shot.result.firstBall().value()]});
      }
    }
  }

  bool tryAt(Spot spot) {
    spot = {std::round(spot.real()), std::round(spot.imag())};
    const bool inCircle = std::ranges::any_of(draft_.steps, [spot](const rozu::JudgeStep& step) {
      const rozu::TargetCircle& circle = step.position.at(kCueBall);
      return std::abs(spot - spotOf(circle.centre())) < circle.r + kBallWidth / 2;
    });
    if (inCircle || distanceToPockets(spot) < kPocketGap || !draft_.hasRoomAt(spot, kGap)) return false;
    draft_.start.put(waiting_.front(), spot);
    waiting_.erase(waiting_.begin());
    return true;
  }

  std::vector<int> waiting_;
  Draft& draft_;
  base::Random& random_;
  std::vector<Path> ways_;
};

bool closeShortcuts(const StepPlan& plan, Placer& placer, const Draft& draft) {
  const Spot ball = draft.start[plan.balls.front()];
  const Spot other = plan.kicks > 0 ? draft.start[kCueBall] : mouthOf(plan.pockets.front());
  if (!placer.block({other, ball}, 0.3, 0.7)) return false;
  while (!placer.done()) {
    const std::vector<Play> open = shortcuts(play(draft.start, draft.plays.front().stroke), draft.steps.front());
    if (open.empty()) break;
    const Play& easiest = *std::ranges::min_element(open, {}, &Play::cushions);
    if (!placer.block(trace(easiest).at(kCueBall), 0.05, 0.5)) break;
  }
  return true;
}

}  // namespace

bool placeObstacles(const LessonPlan& plan, Draft& draft, base::Random& random) {
  Placer placer(plan, draft, random);
  const Play& first = draft.plays.front();
  if (plan.steps.front().cushions() > 0 && !closeShortcuts(plan.steps.front(), placer, draft)) return false;
  if (first.stroke.ty != 0) {
    const physics::Stroke plain = withSpin(first.stroke, 0, first.stroke.tx != 0 ? first.stroke.ty : 0);
    placer.block(trace(play(first.start, plain)).at(kCueBall), 0.2, 1);
  }
  // Each gate is wider than the last, so that a crowd spreads over the cloth.
  constexpr double kWidening = 16;
  for (double width = kGap + 2; !placer.done(); width += kWidening) {
    if (!placer.gate(width) && width > 6 * kGap) return false;
  }
  return true;
}

}  // namespace author
