/*
 * Judges single-player strokes and works out a lesson's stars. `step` hands each shot to the
 * lesson or the challenge rules, which keep `targetsLeft_` and `hit_`, and then turns the verdict
 * into strokes left and an end state. Only the lesson rules consult the judge steps, through
 * `jugde`, whose counts `starsEarned` reads afterwards.
 */
#include "game/table/rules/rule_challenge.h"

#include <algorithm>
#include <cmath>

namespace rozu {
namespace {

using physics::Pocketing;
using physics::ShotResult;

bool lists(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

/// How many of the balls `first` to `last` dropped.
int countPotted(const ShotResult& shot, int first, int last) {
  return static_cast<int>(std::ranges::count_if(
      shot.potted, [first, last](const Pocketing& drop) { return drop.ball >= first && drop.ball <= last; }));
}

bool potsObstacle(const LevelTable& level, const ShotResult& shot) {
  // `ball_tot` includes the cue ball, so the highest ball is one less. With `ball_tot` 6 and
  // `ball_tot_red` 3, the obstacles are 4 and 5.
  return countPotted(shot, level.ball_tot_red + 1, level.ball_tot - 1) > 0;
}

bool potsCueBall(const ShotResult& shot) { return shot.pocketOf(physics::kCueBall).has_value(); }

bool holds(const ContactRule& rule, const ShotResult& shot) {
  const auto touched = [&shot](int ball) {
    return std::ranges::any_of(shot.contacts, [ball](const physics::BallContact& contact) {
      return contact.a == physics::kCueBall && contact.b == ball;
    });
  };
  const std::vector<int> balls = rule.balls();
  // An empty `and_` list holds for any shot, an empty `or_` list for none.
  return rule.and_ ? std::ranges::all_of(balls, touched) : std::ranges::any_of(balls, touched);
}

}  // namespace

RuleChallenge::RuleChallenge(const LevelTable& level)
    : level_(&level), targetsLeft_(level.ball_tot_red), pole_(level.pole) {}

Verdict RuleChallenge::step(const ShotResult& shot) {
  const Verdict verdict = level_->RuleRes == kChallengeRules ? byChallengeRules(shot) : byLessonRules(shot);
  // Once the level has ended, a stroke still gets a verdict but costs nothing and cannot change
  // the result.
  if (state_ != State::Playing) return verdict;

  const bool usesStroke = verdict == Verdict::Turn || verdict == Verdict::Foul;
  if (usesStroke) --pole_;
  if (verdict == Verdict::Win) finish(State::Won);
  // With `pole_` at 1, a single turn or foul brings it to 0 and loses the level. A stroke that
  // continues leaves it alone.
  if (verdict == Verdict::Lose || (usesStroke && pole_ <= 0)) finish(State::Lost);
  return verdict;
}

void RuleChallenge::finish(State end) {
  if (state_ == State::Playing) state_ = end;
}

Verdict RuleChallenge::byLessonRules(const ShotResult& shot) {
  if (potsObstacle(*level_, shot)) return Verdict::Lose;

  const int targets = countPotted(shot, 1, level_->ball_tot_red);
  targetsLeft_ -= targets;
  if (targetsLeft_ == 0) return !potsCueBall(shot) && jugde(shot) ? Verdict::Win : Verdict::Lose;
  // The step is judged before the cue ball, so a stroke that fails its step loses outright even
  // when it is also a foul.
  if (!jugde(shot)) return Verdict::Lose;
  // Returns before `hit_` moves on: after a foul the next stroke has to meet the same step.
  if (potsCueBall(shot)) return Verdict::Foul;

  ++hit_;
  return targets > 0 ? Verdict::Continue : Verdict::Turn;
}

Verdict RuleChallenge::byChallengeRules(const ShotResult& shot) {
  if (potsObstacle(*level_, shot)) return Verdict::Lose;

  const int targets = countPotted(shot, 1, level_->ball_tot_red);
  if (level_->queue && targets > 0) {
    // Here `hit_` is the number of the next target, not of a judge step. At 2, the stroke must
    // touch ball 2 first and pot it alone; potting 2 and 3 together loses.
    const bool inOrder = targets == 1 && shot.firstBall() == hit_ && shot.pocketOf(hit_);
    if (!inOrder) return Verdict::Lose;
  }

  targetsLeft_ -= targets;
  if (targetsLeft_ == 0) return potsCueBall(shot) ? Verdict::Lose : Verdict::Win;
  // A stroke without a target is a foul here, while the lesson rules call it a turn.
  if (potsCueBall(shot) || targets == 0) return Verdict::Foul;

  if (level_->queue) ++hit_;
  return Verdict::Continue;
}

bool RuleChallenge::jugde(const ShotResult& shot) {
  const JudgeStep* step = level_->judgeStep(hit_);
  if (step == nullptr) return true;

  const auto entersLockedPocket = [step](const Pocketing& drop) { return lists(step->lockhole, drop.pocket); };
  if (std::ranges::any_of(shot.potted, entersLockedPocket)) return false;

  if (step->inball) {
    for (const int ball : *step->inball) {
      if (!shot.pocketOf(ball)) return false;
      ++counts_.start_inballcount;
    }
    const auto mayDrop = [step](const Pocketing& drop) {
      // Balls of the contact rule may drop without being required: with `inball` {1} and `kball`
      // {4}, potting 1 and 4 passes, but 1 and 5 fails.
      return lists(*step->inball, drop.ball) || (step->kball && lists(step->kball->balls(), drop.ball));
    };
    if (!std::ranges::all_of(shot.potted, mayDrop)) return false;
  }

  for (const auto& [ball, circle] : step->position) {
    // The ball's rest is converted first, because circles are in table pixels.
    if (circle.holds(physics::physics2table(shot.map.at(static_cast<std::size_t>(ball))))) ++counts_.star_inPoscount;
  }
  if (step->position.empty() && step->kball && holds(*step->kball, shot)) ++counts_.kballCount;
  return true;
}

int starsEarned(const LevelTable& level, const JudgeCounts& counts, double seconds) {
  if (counts.start_inballcount != level.requiredBalls()) return 0;
  // The first step decides for the whole level whether contacts or positions are counted. The
  // emptiness test guards `front()`.
  const bool byContact = !level.judge_map.empty() && level.judge_map.front().kball;
  if ((byContact ? counts.kballCount : counts.star_inPoscount) != std::ssize(level.judge_map)) return 1;
  // With a limit of 30, a time of 29.4 counts as 30 and earns three stars, while 30.2 counts as 31
  // and earns two.
  return std::ceil(seconds) <= level.time ? 3 : 2;
}

}  // namespace rozu
