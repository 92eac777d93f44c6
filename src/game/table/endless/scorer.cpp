/*
 * Keeps the record of a run, asking the spawner for the class of each ball. `pocket` gives points
 * and lengthens the combo drop by drop, while `judge` looks at the whole stroke and leaves the
 * penalty to a separate call of `foul`.
 */
#include "game/table/endless/scorer.h"

#include <algorithm>

namespace rozu::endless {

bool Scorer::beginRound() {
  ++record_.round;
  record_.pole = std::min(record_.pole, kMostLives);
  // An armed gift lapses with its round; it takes a new `armGift` to make a pocket pay.
  giftArmed_ = false;
  const bool cleared = !spawner_.hasRedBall();
  if (cleared) ++record_.level;
  announce();
  return cleared;
}

Scorer::Outcome Scorer::pocket(const physics::Pocketing& drop) {
  const BallClass& kind = spawner_.classOf(drop.ball);
  addScore(kind.inhole);
  ++record_.max_combo;
  if (kind.type != BallType::Red) return {};

  // The combo already includes this ball: a red that follows a black announces 2.
  const Outcome outcome{.combo = record_.max_combo, .giftPaid = giftArmed_ && spawner_.giftHole() == drop.pocket};
  if (outcome.giftPaid) {
    // A second red in the same pocket earns only its own prize.
    giftArmed_ = false;
    ++record_.in_giftHoleNum;
    addScore(kGiftPrize);
  }
  return outcome;
}

bool Scorer::judge(const physics::ShotLog& shot) {
  int reds = 0;
  for (const physics::Pocketing& drop : shot.potted) {
    if (drop.ball != physics::kCueBall) ++record_.inhole;
    if (spawner_.classOf(drop.ball).type == BallType::Red) ++reds;
  }
  // A stroke without reds leaves the former count standing, and the final stunt bonus is read from
  // it.
  if (reds > 0) record_.inholeNum = reds;

  const std::optional<int> first = shot.firstBall();
  return reds > 0 && first && spawner_.classOf(*first).crash() && !shot.pocketOf(physics::kCueBall);
}

void Scorer::foul() {
  record_.max_combo = 0;
  --record_.pole;
  ++record_.foulNum;
}

std::optional<int> Scorer::ending() {
  if (++record_.fail > kMostRevives) return std::nullopt;
  return record_.fail;
}

void Scorer::revive() {
  ++record_.fuhuo;
  record_.pole = 1;
}

void Scorer::addScore(const Prize& prize) {
  // The total never drops below zero: a black ball at 200 points leaves 0, not -100.
  record_.score = std::max(record_.score + prize.score, 0);
  record_.gold += prize.gold;
  record_.pole += prize.pole;
  announce();
}

void Scorer::announce() {
  record_.Max_COMBO = std::max(record_.Max_COMBO, record_.max_combo);
  updateScore();
}

}  // namespace rozu::endless
