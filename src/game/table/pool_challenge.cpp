/*
 * Plays a level for one player, with `RuleChallenge` keeping the lives and the state while this
 * class turns its verdicts into events. A judged stroke leads to another turn or to the end of the
 * game.
 */
#include "game/table/pool_challenge.h"

#include <utility>

namespace rozu {
namespace {

using State = RuleChallenge::State;

constexpr int kThisDevice = 0;
constexpr TablePoint kHeadSpot{-216, 0};

}  // namespace

PoolChallenge::PoolChallenge(const TableSetting& setting, LevelTable level)
    : Rozu(setting, std::move(level)), rule_(gamecfg()) {}

void PoolChallenge::startGame() {
  initBall();
  ev.life(rule_.pole());
  updateBall();
  ev.turn(kThisDevice);
  setStartTimeShoot(true);
}

void PoolChallenge::lose() {
  // A game that is over stays as it ended, so no second result is sent.
  if (rule_.state() != State::Playing) return;
  rule_.finish(State::Lost);
  finish(false);
}

void PoolChallenge::hit_end(const physics::ShotResult& shot) {
  if (rule_.state() != State::Playing) return;
  // `exchange` gives the old value: the result that sets `opened_` just passes the turn, and those
  // after it are judged.
  if (std::exchange(opened_, true)) {
    judge(shot);
  } else {
    turn();
  }
}

void PoolChallenge::judge(const physics::ShotResult& shot) {
  // Only the opening shot is played from the head area.
  setStartTimeShoot(false);
  const Verdict verdict = rule_.step(shot);
  if (verdict == Verdict::Turn || verdict == Verdict::Foul) ev.life(rule_.pole());
  if (rule_.state() == State::Playing) {
    turn();
  } else {
    finish(rule_.state() == State::Won);
  }
  // Comes after `turn`, so the free ball is given once the new turn has begun.
  if (verdict == Verdict::Foul) foul(shot);
}

void PoolChallenge::turn() {
  ev.turn(kThisDevice);
  play();
}

void PoolChallenge::foul(const physics::ShotResult& shot) {
  hands().showHands();
  // A cue ball that stayed on the table is left where it stopped.
  if (shot.pocketOf(physics::kCueBall)) placeBall(table2kivo(kHeadSpot));
  ev.freeBall();
}

void PoolChallenge::finish(bool won) {
  lock();
  (won ? ev.win : ev.lose)();
}

}  // namespace rozu
