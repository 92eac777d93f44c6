#include "lesson_author/proposal.h"

#include <algorithm>

#include "physics/geometry.h"

namespace author {
namespace {

struct Range {
  double from = 0;
  double to = 0;

  [[nodiscard]] bool holds(double value) const { return value >= from && value <= to; }
  [[nodiscard]] double draw(base::Random& random) const { return random.real(from, to); }
};

constexpr Range kAnyCut{0, 45};
constexpr Range kAnyReach{100, 360};
constexpr Range kAnyCarry{100, 280};
/// From a pocket's centre to a ball that waits in its jaws.
constexpr Range kInTheJaws{44, 72};
/// Degrees off a pocket's axis from which it takes a ball.
constexpr Range kApproach{-42, 42};
constexpr Range kAllRound{-180, 180};
/// Degrees off the line to its pocket at which the cue ball may strike a second ball that it is sent at.
constexpr Range kFullOnSecond{-8, 8};
/// How far the cue ball's way from the first ball to the second may turn from the plan's `tangent`.
constexpr double kTangentSlack = 25;
/// A later ball stands this far from the ways of the earlier strokes.
constexpr double kLaneGap = 38;
/// The first cue ball stands clear of the cushions, where the cue is easy to turn.
constexpr double kCueBallInset = 20;

Range about(std::optional<double> length, Range otherwise) {
  return length ? Range{*length * 0.85, *length * 1.15} : otherwise;
}

Range cutRange(const StepPlan& plan) { return plan.cut ? Range{*plan.cut - 4, *plan.cut + 4} : kAnyCut; }

Spot turn(double degrees) { return std::polar(1.0, degrees * kDegree); }

Spot wholePixels(Spot spot) { return {std::round(spot.real()), std::round(spot.imag())}; }

Spot before(int pocket, Range distance, base::Random& random) {
  const Spot centre = spotOf(physics::hole.at(static_cast<std::size_t>(pocket)).centre);
  const Spot axis = unit(mouthOf(pocket) - centre) * turn(kApproach.draw(random));
  return wholePixels(mouthOf(pocket) + axis * (distance.draw(random) - std::abs(mouthOf(pocket) - centre)));
}

physics::Stroke strokeAlong(Spot aim, const StepPlan& plan, base::Random& random) {
  const double power = Range{plan.power->front(), plan.power->back()}.draw(random);
  const double pull = std::ceil(power * physics::pole_control_wide);
  const physics::Direction direction = physics::toDirection(unit(aim).real(), unit(aim).imag());
  physics::Stroke stroke{physics::floorFixed(pull / physics::pole_control_wide), direction.x, direction.y};
  if (plan.spin == Spin::None) return stroke;
  const physics::Fixed height = physics::floorFixed(std::sqrt(1 - std::pow(physics::fromFixed(plan.side), 2)));
  return withSpin(stroke, plan.side, plan.spin == Spin::Top ? -height : height);
}

/// The side from which the cue ball must meet the first ball, at its ghost `ghost`, so that it leaves it for the second
/// at the plan's angle to `line` and strikes the second almost full towards its pocket; nothing if it cannot.
std::optional<double> sideToSecond(const StepPlan& plan, int pocket, Spot ghost, Spot line, Spot second,
                                   base::Random& random) {
  const Spot centre = spotOf(physics::hole.at(static_cast<std::size_t>(pocket)).centre);
  const Spot towards = unit(centre - second) * turn(kFullOnSecond.draw(random));
  const Spot leave = second - towards * kBallWidth - ghost;
  const double angle = std::arg(leave / line) / kDegree;
  if (std::abs(std::abs(angle) - *plan.tangent) > kTangentSlack) return std::nullopt;
  return angle > 0 ? 1 : -1;
}

}  // namespace

std::optional<Play> propose(const StepPlan& plan, const Draft& draft, base::Random& random) {
  std::array pockets{plan.pockets.front(), plan.pockets.back()};
  if (random.unit() < 0.5) std::ranges::reverse(pockets);
  const Spot ball = before(pockets[0], about(plan.carry, kAnyCarry), random);
  if (!draft.hasRoomAt(ball, kLaneGap)) return std::nullopt;
  Position position;
  position.put(plan.balls.front(), ball);

  Spot line = plan.banks > 0 ? turn(kAllRound.draw(random)) : unit(mouthOf(pockets[0]) - ball);
  // The side of the line to the pocket on which the cue ball meets the first ball, when the plan decides it.
  std::optional<double> side;
  if (plan.balls.size() > 1) {
    const Spot second = before(pockets[1], kInTheJaws, random);
    if (!onCloth(second) || std::abs(second - ball) < kLaneGap) return std::nullopt;
    position.put(plan.balls.back(), second);
    if (plan.plant) line = unit(second - unit(mouthOf(pockets[1]) - second) * kBallWidth - ball);
    if (plan.tangent) {
      side = sideToSecond(plan, pockets[1], ball - line * kBallWidth, line, second, random);
      if (!side) return std::nullopt;
    }
  }

  const Spot ghost = ball - line * kBallWidth;
  const Range reach = about(plan.reach, kAnyReach);
  Spot cueBall;
  if (draft.plays.empty()) {
    const double cut =
        side ? cutRange(plan).draw(random) * *side : cutRange(plan).draw(random) * (random.unit() < 0.5 ? -1 : 1);
    cueBall = wholePixels(ghost - line * turn(cut) * reach.draw(random));
    if (!onCloth(cueBall, kCueBallInset)) return std::nullopt;
  } else {
    // The shot must be on from the whole of the last circle, not only from its centre.
    cueBall = draft.plays.back().rest();
    const double radius = draft.steps.back().position.at(physics::kCueBall).r;
    const double gap = std::abs(ghost - cueBall);
    const double cut = std::abs(std::arg(line / (ghost - cueBall))) / kDegree;
    constexpr double kThinnestCut = 70;
    if (!reach.holds(gap) || gap < radius + kBallWidth || !cutRange(plan).holds(cut)) return std::nullopt;
    if (cut + std::asin(radius / gap) / kDegree > kThinnestCut) return std::nullopt;
  }
  position.put(physics::kCueBall, cueBall);

  const Spot aim = plan.kicks > 0 ? turn(kAllRound.draw(random)) : ghost - cueBall;
  return Play{.start = position, .stroke = strokeAlong(aim, plan, random)};
}

}  // namespace author
