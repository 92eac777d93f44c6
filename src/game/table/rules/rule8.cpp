/*
 * Judges eight-ball as a state machine. The first `step` only opens the match and the second
 * judges the break; the table then stays open until balls of just one group drop, and from there
 * each player is held to a group. `judge` picks the verdict and may move the state on, after which
 * `step` hands over the table and takes the potted balls off the counts.
 */
#include "game/table/rules/rule8.h"

#include <algorithm>

namespace rozu {
namespace {

constexpr int kEight = 8;
/// A break that pots nothing is still legal when it drives this many object balls to a cushion.
constexpr int kObjectBallsToCushionsOnABreak = 4;

// 1 to 7 are solids and 9 to 15 stripes. The cue ball and the eight give `Open`, so `countOff`
// passes them over.
Rule8::Group groupOf(int ball) {
  if (ball >= 1 && ball < kEight) return Rule8::Solids;
  if (ball > kEight && ball <= 15) return Rule8::Stripes;
  return Rule8::Open;
}

bool dropped(const physics::ShotLog& shot, int ball) {
  return std::ranges::any_of(shot.potted, [ball](const physics::Pocketing& p) { return p.ball == ball; });
}

bool droppedOf(const physics::ShotLog& shot, Rule8::Group group) {
  return std::ranges::any_of(shot.potted, [group](const physics::Pocketing& p) { return groupOf(p.ball) == group; });
}

}  // namespace

std::optional<Verdict> Rule8::step(const physics::ShotLog& shot) {
  if (state_ == State::Ready) {
    state_ = State::Start;
    current_ = 0;
    return std::nullopt;
  }
  const Verdict verdict = judge(shot);
  if (verdict == Verdict::Win || verdict == Verdict::Lose) state_ = State::Finish;
  if (verdict == Verdict::Turn || verdict == Verdict::Foul) current_ = 1 - current_;
  // Comes after `judge`, so `cleared` sees the counts from before the shot. A player with one
  // solid left who pots it together with the eight therefore loses.
  countOff(shot);
  return verdict;
}

bool Rule8::cleared() const { return group(current_) != Open && left(group(current_)) == 0; }

void Rule8::assign(Group group) {
  groups_[static_cast<std::size_t>(current_)] = group;
  groups_[static_cast<std::size_t>(1 - current_)] = group == Solids ? Stripes : Solids;
  state_ = State::Game;
}

void Rule8::countOff(const physics::ShotLog& shot) {
  for (const physics::Pocketing& p : shot.potted) {
    if (groupOf(p.ball) == Solids) --solidsLeft_;
    if (groupOf(p.ball) == Stripes) --stripesLeft_;
  }
}

Verdict Rule8::judge(const physics::ShotLog& shot) {
  const bool cueBallDropped = dropped(shot, 0);
  const std::optional<int> first = shot.firstBall();
  if (dropped(shot, kEight)) {
    if (state_ == State::Start) return Verdict::Win;
    if (state_ == State::Open) return Verdict::Lose;
    return cleared() && first == kEight && !cueBallDropped ? Verdict::Win : Verdict::Lose;
  }
  if (state_ == State::Start) {
    // The table is open after the break whatever the verdict; a ball potted here assigns no group.
    state_ = State::Open;
    const bool groupBall = droppedOf(shot, Solids) || droppedOf(shot, Stripes);
    if (cueBallDropped) return Verdict::Foul;
    if (groupBall) return Verdict::Continue;
    const bool spread = physics::objectBallsToCushions(shot.cushions) >= kObjectBallsToCushionsOnABreak;
    return spread ? Verdict::Turn : Verdict::Foul;
  }
  if (cueBallDropped) return Verdict::Foul;
  if (state_ == State::Open) {
    if (first == kEight) return Verdict::Foul;
    const bool solids = droppedOf(shot, Solids);
    const bool stripes = droppedOf(shot, Stripes);
    // True when exactly one group dropped. If both did, the table stays open and the player still
    // continues.
    if (solids != stripes) assign(solids ? Solids : Stripes);
    if (solids || stripes) return Verdict::Continue;
    return first ? Verdict::Turn : Verdict::Foul;
  }
  // A shot that touches nothing, or touches a ball first that the player may not aim at, is a foul
  // even if one of the player's own balls drops.
  if (!first || !sight(*first)) return Verdict::Foul;
  if (droppedOf(shot, group(current_))) return Verdict::Continue;
  return Verdict::Turn;
}

bool Rule8::sight(int ball) const {
  // Has to come first, since the next line refuses the eight to a player who still has balls left.
  if (cleared()) return ball == kEight;
  if (ball == kEight || ball <= 0 || ball > 15) return false;
  const Group mine = group(current_);
  return mine == Open || groupOf(ball) == mine;
}

}  // namespace rozu
