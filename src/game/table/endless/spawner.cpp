/*
 * Restocks the table from the rules in `kBallClasses` and `kGiftSpawn`. Each pass compares the
 * level or round in the record with a schedule, changes the table or the gift pocket, and then
 * signals what happened. The table's off-table mask tells which balls are present, while `ids_`
 * holds their classes, so a ball can change class without leaving the table.
 */
#include "game/table/endless/spawner.h"

#include <utility>

#include "base/random.h"
#include "physics/geometry.h"
#include "physics/table.h"

namespace rozu::endless {
namespace {

using physics::kBallCount;
using physics::kCueBall;

/// Balls arrive within this many table pixels of the centre, on each axis.
constexpr int kReachX = 400;
constexpr int kReachY = 200;

// `giftHole_` has room for one gift, so each must end by the time the next is due: one opened in
// round 5 ends in round 6, and the next comes in round 11.
static_assert(*kGiftSpawn.duration <= kGiftSpawn.cd && kGiftSpawn.num == 1);

int counterOf(const SpawnRule& rule, const RunRecord& record) {
  return rule.counter == Counter::Level ? record.level : record.round;
}

template <class Fits>
std::optional<int> lowestObjectBall(Fits fits) {
  for (int ball = 1; ball < kBallCount; ++ball) {
    if (fits(ball)) return ball;
  }
  return std::nullopt;
}

}  // namespace

Spawner::Spawner(physics::Table& table, base::Random& random) : table_(table), random_(random) {
  table_.updateMapFlag(physics::kAllBalls);
}

// The passes

void Spawner::adjustBall(const RunRecord& record) {
  // The order of the table counts: plain reds are added before the special classes look for one to
  // turn.
  for (const BallClass& kind : kBallClasses) {
    Schedule& schedule = schedules_.at(static_cast<std::size_t>(kind.id));
    if (takeSpawn(schedule, kind.spawn, record)) {
      for (int count = 0; count < kind.spawn.num; ++count) spawn(kind);
    } else if (takeEnd(schedule, kind.spawn, record)) {
      resetToProtype(kind);
    }
  }
}

void Spawner::adjustGiftHole(const RunRecord& record) {
  // The end is handled before the spawn, so the old pocket is cleared before a new one is drawn.
  // An end is only ever set along with a spawn, so there is a pocket to give here.
  if (takeEnd(giftSchedule_, kGiftSpawn, record)) giftExpired(std::exchange(giftHole_, std::nullopt).value());
  if (!takeSpawn(giftSchedule_, kGiftSpawn, record)) return;
  giftHole_ = random_.between(0, physics::kPocketCount - 1);
  giftOpened(*giftHole_);
}

bool Spawner::takeSpawn(Schedule& schedule, const SpawnRule& rule, const RunRecord& record) {
  const int now = counterOf(rule, record);
  // Until the first spawn `next` is empty and the rule's `first` stands in for it.
  if (now < schedule.next.value_or(rule.first)) return false;
  // Counted from the present value, not from the planned one. The life ball that comes in round 12
  // is next due in round 12 + 10 + 1 = 23, and its end is round 13.
  schedule.next = now + rule.cd + (rule.cdr > 0 ? random_.between(1, rule.cdr) : 0);
  if (rule.duration) schedule.end = now + *rule.duration;
  return true;
}

bool Spawner::takeEnd(Schedule& schedule, const SpawnRule& rule, const RunRecord& record) {
  if (!schedule.end || counterOf(rule, record) < *schedule.end) return false;
  schedule.end.reset();
  return true;
}

// Balls

void Spawner::spawn(const BallClass& kind) {
  if (kind.protype) {
    resetRedBall(kind);
  } else if (kind.type == BallType::White) {
    showBall(kCueBall);
    appeared(kCueBall);
  } else if (const auto slot = findHideBall()) {
    // With every object ball in play nothing is added, though the schedule has already moved on.
    addBall(*slot, kind.id);
  }
}

void Spawner::addBall(int ball, BallId id) {
  setClass(ball, id);
  showBall(ball);
  physics::TablePoint spot;
  do {
    spot.x = random_.between(-kReachX, kReachX);
    // Nothing else here gives the ball its place, so `appeared` has to wait until `freeBall` has
    // accepted a spot.
    spot.y = random_.between(-kReachY, kReachY);
  } while (!table_.freeBall(physics::table2physics(spot), ball));
  appeared(ball);
}

void Spawner::resetRedBall(const BallClass& special) {
  turning();
  const auto ball = findBall(special.protype.value());
  if (!ball) return;
  setClass(*ball, special.id);
  appeared(*ball);
}

void Spawner::resetToProtype(const BallClass& special) {
  // Ends because each ball found loses the class searched for. Special balls already potted are
  // not found and keep their class.
  while (const auto ball = findBall(special.id)) {
    setClass(*ball, special.protype.value());
    turnedBack(*ball);
  }
}

void Spawner::repos() {
  // The mask is kept from before the change, since it tells which balls to bring back. All object
  // balls are lifted together so that none is placed around another's old spot. Each one then
  // signals `appeared` again.
  const physics::BallMask offTable = table_.offTable();
  table_.updateMapFlag(offTable | (physics::kAllBalls & ~physics::maskOf(kCueBall)));
  for (int ball = 1; ball < kBallCount; ++ball) {
    if (!physics::contains(offTable, ball)) addBall(ball, classOf(ball).id);
  }
}

void Spawner::showBall(int ball) { table_.updateMapFlag(table_.offTable() & ~physics::maskOf(ball)); }

bool Spawner::isLive(int ball) const { return !physics::contains(table_.offTable(), ball); }

bool Spawner::hasRedBall() const {
  return lowestObjectBall([this](int ball) { return isLive(ball) && classOf(ball).type == BallType::Red; }).has_value();
}

std::optional<int> Spawner::findBall(BallId id) const {
  return lowestObjectBall([this, id](int ball) { return isLive(ball) && classOf(ball).id == id; });
}

std::optional<int> Spawner::findHideBall() const {
  return lowestObjectBall([this](int ball) { return !isLive(ball); });
}

}  // namespace rozu::endless
