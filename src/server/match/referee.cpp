#include "server/match/referee.h"

#include <algorithm>

namespace server {
namespace {

using physics::BallMask;
using physics::contains;
using physics::kCueBall;
using physics::kEightBall;
using physics::Pocketing;

constexpr BallMask kSolidBalls = 0x00fe;
constexpr BallMask kStripedBalls = 0xfe00;

Ruling foul(Foul kind) { return {.outcome = Outcome::Foul, .foul = kind}; }

BallMask pottedBalls(const ShotFacts& shot) {
  BallMask balls = 0;
  for (const Pocketing& pot : shot.potted) balls |= physics::maskOf(pot.ball);
  return balls;
}

/// The pocket that took the first of `balls` to drop.
std::optional<int> firstPocket(const ShotFacts& shot, BallMask balls) {
  const auto pot = std::ranges::find_if(shot.potted, [&](const Pocketing& each) { return contains(balls, each.ball); });
  return pot == shot.potted.end() ? std::nullopt : std::optional(pot->pocket);
}

bool eightBallWins(const Situation& before, const ShotFacts& shot) {
  if (contains(pottedBalls(shot), kCueBall)) return false;
  if (before.isBreak) return true;
  if (!before.isOnEightBall() || shot.firstBall != kEightBall) return false;
  return !before.mustCallPocket() || firstPocket(shot, physics::maskOf(kEightBall)) == before.calledPocket;
}

/// On an open table every ball but the 8 is a target, so hitting the 8 first is a foul there too.
std::optional<Foul> contactFoul(const Situation& before, std::optional<int> firstBall) {
  if (!firstBall) return Foul::NoEffectiveContact;
  if (before.isTarget(*firstBall)) return std::nullopt;
  return firstBall == kEightBall ? Foul::EightBallHit : Foul::OpponentsBallHit;
}

/// A break goes on when it pots a ball; one that pots nothing passes the turn if it spread the rack well enough.
Ruling judgeBreak(BallMask potted, const ShotFacts& shot) {
  if (potted != 0) return {Outcome::Continue};
  if (physics::objectBallsToCushions(shot.cushions) >= kObjectBallsToCushionsOnABreak) return {Outcome::Turn};
  return foul(Foul::NoEffectiveContact);
}

/// The group that a scoring shot on an open table gives the shooter: none while it pots balls of both.
std::optional<Group> groupTaken(BallMask potted) {
  if ((potted & kStripedBalls) == 0) return Group::Solids;
  if ((potted & kSolidBalls) == 0) return Group::Stripes;
  return std::nullopt;
}

Ruling judgeWithEightBallUp(const Situation& before, const ShotFacts& shot) {
  const BallMask potted = pottedBalls(shot);
  const BallMask own = potted & ballsOf(before.group);
  if (contains(potted, kCueBall)) return foul(Foul::CueBallPotted);
  if (before.isBreak) return judgeBreak(own, shot);
  if (const auto kind = contactFoul(before, shot.firstBall)) return foul(*kind);
  if (own == 0) return {Outcome::Turn};

  if (before.mustCallBall()) {
    if (firstPocket(shot, own) != before.calledPocket) return foul(Foul::NoEffectiveContact);
    const BallMask called = before.calledBall ? physics::maskOf(*before.calledBall) : 0;
    if (firstPocket(shot, called) != before.calledPocket) return {Outcome::Turn};
  }
  return {.outcome = Outcome::Continue, .assigned = before.group == Group::Open ? groupTaken(own) : std::nullopt};
}

}  // namespace

Group opposite(Group group) {
  if (group == Group::Open) return group;
  return group == Group::Solids ? Group::Stripes : Group::Solids;
}

BallMask ballsOf(Group group) {
  if (group == Group::Open) return kSolidBalls | kStripedBalls;
  return group == Group::Solids ? kSolidBalls : kStripedBalls;
}

bool Situation::isOnEightBall() const { return group != Group::Open && (ballsOf(group) & ~offTable) == 0; }

bool Situation::mustCallPocket() const {
  return mustCallBall() || (calls != protocol::CallRule::None && isOnEightBall());
}

bool Situation::mustCallBall() const { return calls == protocol::CallRule::EveryShot && !isBreak && !isOnEightBall(); }

bool Situation::isTarget(int ball) const {
  if (isOnEightBall()) return ball == kEightBall;
  return ball > kCueBall && ball < physics::kBallCount && contains(ballsOf(group) & ~offTable, ball);
}

Ruling judge(const Situation& before, const ShotFacts& shot) {
  const BallMask potted = pottedBalls(shot);
  if (contains(potted, kEightBall)) return {eightBallWins(before, shot) ? Outcome::Win : Outcome::Lose};

  Ruling ruling = judgeWithEightBallUp(before, shot);
  // With only the 8 left on an open table nobody could ever win. Either group will do, as both are cleared.
  const bool onlyEightLeft = (ballsOf(Group::Open) & ~(before.offTable | potted)) == 0;
  if (before.group == Group::Open && onlyEightLeft && !ruling.assigned) ruling.assigned = Group::Solids;
  return ruling;
}

}  // namespace server
