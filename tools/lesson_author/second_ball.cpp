#include "lesson_author/second_ball.h"

#include <algorithm>
#include <cmath>

#include "lesson_author/draft.h"
#include "physics/geometry.h"

namespace author {
namespace {

using physics::kCueBall;

/// Degrees off the line to its pocket at which the cue ball may strike the second ball.
constexpr double kFullOnSecond = 8;
/// Degrees off a pocket's axis from which it takes a ball.
constexpr double kApproach = 42;
/// How far the second ball may stand from the plan's `wait`, as a share of it.
constexpr double kWaitSlack = 0.15;
/// The second ball stands this far from the first ball's way and from where the cue ball starts, and a little more
/// than a ball width from the cue ball's way to the first ball.
constexpr double kLaneGap = 38;
constexpr double kClearance = 4;
/// Spots along the cue ball's way are looked at this far apart.
constexpr double kSampling = 2;
/// Spots tried for room.
constexpr int kPicks = 4;

struct Ways {
  /// The cue ball's, up to the first contact.
  Path before;
  /// The cue ball's from the first contact on, in even steps.
  Path after;
  /// The first ball's, until it drops.
  Path first;
  std::optional<int> firstPocket;
};

/// Plays the stroke and follows the cue ball and the first ball.
Ways waysOf(const Position& start, const physics::Stroke& stroke, int first) {
  physics::Table table = struckTable(start, stroke);
  Ways ways{.before = {start[kCueBall]}, .first = {start[first]}};
  for (bool moving = true; moving;) {
    const physics::Step step = table.update();
    moving = step.moving;
    for (const physics::Pocketing& pot : step.potted) {
      if (pot.ball == first) ways.firstPocket = pot.pocket;
    }
    if (!ways.firstPocket) ways.first.push_back(spotOf(table.getPosition(first)));
    const Spot now = spotOf(table.getPosition(kCueBall));
    if (ways.after.empty() && step.contacts.empty()) {
      ways.before.push_back(now);
      continue;
    }
    const Spot from = ways.after.empty() ? ways.before.back() : ways.after.back();
    if (ways.after.empty()) ways.after.push_back(from);
    const int pieces = static_cast<int>(std::ceil(std::abs(now - from) / kSampling));
    for (int piece = 1; piece <= pieces; ++piece) {
      ways.after.push_back(from + (now - from) * (static_cast<double>(piece) / pieces));
    }
  }
  return ways;
}

/// Where a ball stands that the cue ball, with its centre at `contact`, sends straight at `target`.
Spot struckTowards(Spot contact, Spot target) {
  const Spot ball = contact + unit(target - contact) * kBallWidth;
  return contact + unit(target - ball) * kBallWidth;
}

}  // namespace

std::optional<Play> waitOnTheWay(const StepPlan& plan, const Play& idea, base::Random& random) {
  const int first = plan.balls.front();
  const int second = plan.balls.back();
  Position alone = idea.start;
  alone.off |= physics::maskOf(second);
  const Ways ways = waysOf(alone, idea.stroke, first);
  // The first ball must drop into one of the pockets on its own; the second takes the other.
  if (!ways.firstPocket || std::ranges::count(plan.pockets, *ways.firstPocket) == 0 || ways.after.size() < 2) {
    return std::nullopt;
  }
  const int pocket = plan.pockets.front() == *ways.firstPocket ? plan.pockets.back() : plan.pockets.front();
  const Spot centre = spotOf(physics::hole.at(static_cast<std::size_t>(pocket)).centre);
  const Spot axis = unit(mouthOf(pocket) - centre);

  // Spots where the cue ball heads for the pocket; whether the balls' ways leave room there is asked of a few.
  std::vector<std::pair<std::size_t, Spot>> spots;
  for (std::size_t i = 0; i + 1 < ways.after.size(); ++i) {
    const Spot contact = ways.after[i];
    const Spot heading = ways.after[i + 1] - contact;
    if (heading == Spot{}) continue;
    const Spot ball = struckTowards(contact, mouthOf(pocket));
    if (std::abs(std::abs(ball - centre) - *plan.wait) > kWaitSlack * *plan.wait || !onCloth(ball)) continue;
    if (std::abs(std::arg((ball - contact) / heading)) > kFullOnSecond * kDegree) continue;
    if (std::abs(std::arg((ball - centre) / axis)) > kApproach * kDegree) continue;
    spots.emplace_back(i, ball);
  }
  if (spots.empty()) return std::nullopt;
  const auto hasRoom = [&](std::size_t arrival, Spot ball) {
    if (std::abs(ball - alone[kCueBall]) < kLaneGap || distance(ways.first, ball) < kLaneGap ||
        distance(ways.before, ball) < kBallWidth + kClearance) {
      return false;
    }
    // On its way in, the cue ball comes no nearer to the ball than where it strikes it.
    return std::all_of(ways.after.begin(), ways.after.begin() + static_cast<std::ptrdiff_t>(arrival),
                       [&](Spot earlier) { return std::abs(earlier - ball) >= kBallWidth; });
  };
  for (int pick = 0; pick < kPicks; ++pick) {
    const auto& [arrival, ball] = random.pick(spots);
    if (!hasRoom(arrival, ball)) continue;
    Play moved = idea;
    moved.start.put(second, {std::round(ball.real()), std::round(ball.imag())});
    return moved;
  }
  return std::nullopt;
}

}  // namespace author
