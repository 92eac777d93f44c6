#include "lesson_author/search.h"

#include <algorithm>
#include <cmath>

#include "lesson_author/margins.h"
#include "lesson_author/obstacles.h"
#include "lesson_author/proposal.h"
#include "lesson_author/second_ball.h"
#include "physics/geometry.h"

namespace author {
namespace {

using physics::kCueBall;

/// Strokes that one lesson may try, and that a later step may try before the search backs up.
constexpr int kPatience = 250'000;
constexpr int kStepPatience = 150;
constexpr int kDiceThrows = 200;
/// Finished tables to choose from.
constexpr int kChoice = 10;

constexpr Margins kLeastMargins{.aim = 0.19, .power = 0.039};
/// Banks and two-ball strokes are meant to be fine.
constexpr double kLeastTrickAim = 0.14;
/// How far outside the circle the stroke without its spin must end.
constexpr double kPlainMiss = 24;
/// A cue ball that ends nearer to a pocket looks like a near miss.
constexpr double kRestPocketGap = 75;
constexpr double kRestInset = 14;
/// A backspin stroke may creep this far forward.
constexpr double kCreep = 4;
constexpr std::size_t kMostRails = 2;

/// Seconds that the balls may roll, so that the third star leaves time to set up each stroke.
double rollingTime(const LessonPlan& lesson, const StepPlan& step) {
  const double share = lesson.time / static_cast<double>(lesson.steps.size());
  const double setUp = step.spin == Spin::None ? 5.5 : 7.5;
  return share - std::min(setUp, 0.65 * share);
}

bool touchesOnlyAsPlanned(const Play& played, const StepPlan& plan) {
  const auto& contacts = played.result.contacts;
  if (played.result.firstBall() != plan.balls.front()) return false;
  if (plan.plant) return contacts.size() > 1 && contacts[1].a != kCueBall;
  return contacts.size() == plan.balls.size() && contacts.back().a == kCueBall;
}

bool potsAsPlanned(const Play& played, const StepPlan& plan) {
  const auto& potted = played.result.potted;
  return potted.size() == plan.balls.size() && !played.result.pocketOf(kCueBall) &&
         std::ranges::all_of(plan.pockets, [&](int pocket) {
           return std::ranges::count(potted, pocket, &physics::Pocketing::pocket) * std::ssize(plan.pockets) ==
                  std::ssize(potted);
         });
}

bool runsAsPlanned(const Play& played, const StepPlan& plan) {
  if (std::ssize(played.kicks) != plan.kicks || played.cueBallRattled) return false;
  // A ball in the jaws may brush the rail on its way in; a bank that is counted may not.
  if (std::ssize(played.banks) != plan.banks && (plan.balls.size() == 1 || played.banks.size() > 1)) return false;
  if (plan.rails ? std::ssize(played.rails) != *plan.rails : played.rails.size() > kMostRails) return false;
  if (plan.run && std::abs(played.run - *plan.run) > std::max(10.0, 0.3 * *plan.run)) return false;
  if (plan.spin == Spin::Back && played.follow > kCreep) return false;
  return onCloth(played.rest(), kRestInset) && distanceToPockets(played.rest()) >= kRestPocketGap &&
         circleOnCloth(played.rest(), plan.radius);
}

bool needsItsSpin(const Play& played, const rozu::JudgeStep& step) {
  const auto missesWith = [&](physics::Fixed ty) {
    const Play other = play(played.start, withSpin(played.stroke, 0, ty));
    return std::abs(other.rest() - played.rest()) > step.position.at(kCueBall).r + kPlainMiss;
  };
  return played.stroke.ty == 0 || (missesWith(0) && (played.stroke.tx == 0 || missesWith(played.stroke.ty)));
}

class Search {
 public:
  Search(const LessonPlan& plan, std::uint64_t seed) : plan_(plan), random_(seed) {}

  std::optional<Draft> best() {
    std::optional<Draft> best;
    double bestEase = 0;
    for (int found = 0; found < kChoice && tried_ < kPatience;) {
      std::optional<Draft> draft = extend({});
      if (!draft || !placeObstacles(plan_, *draft, random_)) continue;
      const std::optional<double> ease = rehearse(*draft);
      if (!ease) continue;
      ++found;
      if (*ease <= bestEase) continue;
      bestEase = *ease;
      best = std::move(draft);
    }
    return best;
  }

 private:
  /// Depth first: a stroke whose leave offers nothing is given up for another.
  std::optional<Draft> extend(const Draft& draft) {
    if (draft.steps.size() == plan_.steps.size()) return draft;
    const StepPlan& plan = plan_.steps[draft.steps.size()];
    int branches = 0;
    for (int tries = 0; tries < kStepPatience && branches < 3 && tried_ < kPatience; ++tries, ++tried_) {
      const std::optional<Play> played = tryStroke(plan, draft);
      if (!played) continue;
      ++branches;
      Draft longer = draft;
      longer.add(*played, rozu::JudgeStep::recorded(played->result, plan.radius));
      if (std::optional<Draft> whole = extend(longer)) return whole;
    }
    return std::nullopt;
  }

  std::optional<Play> tryStroke(const StepPlan& plan, const Draft& draft) {
    std::optional<Play> idea;
    for (int throws = 0; throws < kDiceThrows && !idea; ++throws) idea = propose(plan, draft, random_);
    if (idea && plan.wait) idea = waitOnTheWay(plan, *idea, random_);
    if (!idea) return std::nullopt;
    const Play rough = play(idea->start, idea->stroke);
    if (!teaches(rough, plan)) return std::nullopt;
    Play played = play(rough.start, centred(rough, rozu::JudgeStep::recorded(rough.result, plan.radius)));
    if (!teaches(played, plan) || !easeOf(played, plan)) return std::nullopt;
    return played;
  }

  [[nodiscard]] bool teaches(const Play& played, const StepPlan& plan) const {
    return potsAsPlanned(played, plan) && touchesOnlyAsPlanned(played, plan) && runsAsPlanned(played, plan) &&
           played.seconds() <= rollingTime(plan_, plan) &&
           needsItsSpin(played, rozu::JudgeStep::recorded(played.result, plan.radius));
  }

  /// Nothing for a stroke that is too fine for a hand.
  static std::optional<double> easeOf(const Play& played, const StepPlan& plan) {
    const auto step = rozu::JudgeStep::recorded(played.result, plan.radius);
    if (!forgivesTheHand(played, step)) return std::nullopt;
    const Margins margins = measureMargins(played, step);
    const bool trick = plan.banks > 0 || plan.balls.size() > 1;
    if (margins.aim < (trick ? kLeastTrickAim : kLeastMargins.aim) || margins.power < kLeastMargins.power) {
      return std::nullopt;
    }
    return margins.ease();
  }

  /// Plays the strokes again with every ball on the table, and gives the ease of the hardest.
  [[nodiscard]] std::optional<double> rehearse(const Draft& draft) const {
    double hardest = 1;
    Position position = draft.start;
    for (std::size_t i = 0; i < draft.plays.size(); ++i) {
      const Play played = play(position, draft.plays[i].stroke);
      if (played.rest() != draft.plays[i].rest() || !teaches(played, plan_.steps[i])) return std::nullopt;
      const std::optional<double> ease = easeOf(played, plan_.steps[i]);
      if (!ease || hasShortcut(played, draft.steps[i])) return std::nullopt;
      hardest = std::min(hardest, *ease);
      position = played.end();
    }
    return hardest;
  }

  /// One ball cannot close every shorter bank, but none of them may earn the circle.
  static bool hasShortcut(const Play& played, const rozu::JudgeStep& step) {
    return played.cushions() > 0 && step.inball->size() == 1 &&
           std::ranges::any_of(shortcuts(played, step),
                               [&](const Play& other) { return other.cushions() == 0 || other.masters(step); });
  }

  const LessonPlan& plan_;
  base::Random random_;
  int tried_ = 0;
};

rozu::LevelTable levelOf(const LessonPlan& plan, const Draft& draft) {
  rozu::LevelTable level{.ball_map_flag = draft.start.off, .judge_map = draft.steps, .time = plan.time};
  Position all = draft.start;
  for (int ball = 0; ball < physics::kBallCount; ++ball) {
    if (!all.has(ball)) all.put(ball, spotOf(rozu::parkedSpot(ball)));
  }
  level.setLayout(all.balls);
  level.ball_tot_red = level.requiredBalls();
  for (const auto& [ball, looksLike] : plan.wears) level.ball_res[ball] = rozu::ballMapUri(looksLike);
  for (const Play& played : draft.plays) {
    level.action.push_back(rozu::DemoStep::hit(played.stroke, physics::physics2table(played.start.balls[kCueBall])));
  }
  return level;
}

}  // namespace

std::optional<rozu::LevelTable> searchLesson(const LessonPlan& plan, std::uint64_t seed) {
  const std::optional<Draft> draft = Search(plan, seed).best();
  return draft ? std::optional(levelOf(plan, *draft)) : std::nullopt;
}

}  // namespace author
