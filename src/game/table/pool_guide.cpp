/*
 * Player aiming goes through the base class first and is then tested against a window of
 * directions, and only a crossing of its edge raises `hitShow` or `hitHide`. A shot that pots both
 * the target and the cue ball sets a flag that `finish` turns into a win.
 */
#include "game/table/pool_guide.h"

#include <cmath>

namespace rozu {
namespace {

constexpr int kTarget = 1;

/// Between about 18.4 and 22.4 degrees above the table's long axis.
bool isGoodAim(physics::Direction aim) { return aim.x > 60581 && aim.x < 62181 && aim.y > 19467 && aim.y < 26467; }

}  // namespace

void PoolGuide::rotationSubline(double rotation) {
  PoolChallenge::rotationSubline(rotation);
  updateAni();
}

void PoolGuide::dragSubline(TablePoint step) {
  PoolChallenge::dragSubline(step);
  updateAni();
}

void PoolGuide::updateAni() {
  aimed();
  if (isGoodAim(aim().direction()) == inWindow_) return;
  inWindow_ = !inWindow_;
  (inWindow_ ? hitShow : hitHide)();
}

void PoolGuide::setSubLineRange(TablePoint from, TablePoint to) { sweep_ = std::atan2(to.y - from.y, to.x - from.x); }

void PoolGuide::collision(const physics::Step& step) {
  PoolChallenge::collision(step);
  for (const physics::Pocketing& drop : step.potted) {
    if (drop.ball == kTarget) achTip();
  }
}

void PoolGuide::hit_end(const physics::ShotResult& shot) {
  // Set before the base call, so that a `finish` reached from there already sees it.
  if (shot.pocketOf(physics::kCueBall) && shot.pocketOf(kTarget)) whiteball_ = true;
  PoolChallenge::hit_end(shot);
}

}  // namespace rozu
