/*
 * Joins the spawner, the scorer and the effects into a run. A round counts itself, restocks the
 * table and hands over the turn; `collision` then scores each drop, and `hit_end` leads either to
 * the next round or to a foul. A foul with lives left also starts a round, and without them the
 * run waits for `revive` or ends in `lose`. Spawner signals drive the look of the balls and the
 * gift marker.
 */
#include "game/table/endless/pool_endless.h"

#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "game/client/client.h"
#include "game/shell/sounds.h"
#include "game/table/balls/pocketing.h"

namespace rozu {
namespace {

constexpr int kThisDevice = 0;
constexpr StagePoint kStageCentre{kStageWidth / 2, kStageHeight / 2};

/// From a drop until its effect, by when the ball has sunk.
constexpr base::Seconds kPocketEffectDelay = 0.5;
constexpr base::Seconds kCueBallAway = 1;
constexpr base::Seconds kCueBallGlide = 0.5;

}  // namespace

PoolEndless::PoolEndless(const TableSetting& setting, const kivo::Layout& screen)
    : Rozu(setting, playableLevel(loadLevel(setting.client.engine.files(), kEndlessLevelUri), kEndlessLevelUri)),
      spawner_(editTable(), setting.client.random),
      scorer_(spawner_),
      effects_(setting.client, agent(), screen) {
  updateTable(gamecfg().layout(), physics::kAllBalls);
  scorer_.updateScore.add([this] { updateScore(); });
  followSpawner();
}

void PoolEndless::followSpawner() {
  spawner_.appeared.add([this](int number) {
    dress(number);
    effects_.playAction(spawner_.classOf(number).spawn.effect, ball(number).position());
  });
  spawner_.turnedBack.add([this](int number) { dress(number); });
  spawner_.turning.add([this] { client().sounds.playSound("challenge_ingame_chipspread"); });
  // The pocket is open as soon as it is marked, but a red in it pays nothing extra until the
  // marker has made its passes and armed the scorer.
  spawner_.giftOpened.add([this](int pocket) { effects_.markGift(pocket, [this] { scorer_.armGift(); }); });
  spawner_.giftExpired.add([this](int) {
    effects_.clearGift();
    client().sounds.playSound("challenge_ingame_chipballinhole");
  });
}

void PoolEndless::dress(int number) {
  ball(number).reset(ballMapUri(spawner_.classOf(number).res));
  updateBallPosition();
  updateSubline();
}

// Rounds

void PoolEndless::startGame() {
  client().sounds.playSound("pool_ingame_rack");
  ev.turn(kThisDevice);
  lock();
  round();
}

void PoolEndless::round() {
  // Has to come before the spawner's passes, which compare the level and round raised here with
  // their schedules. It also caps the lives, so the event below gives the capped number.
  const bool levelRose = scorer_.beginRound();
  ev.life(record().pole);
  // The run starts with no reds on the table, so its first round lifts the level from 0 to 1; that
  // rise is not celebrated.
  if (levelRose && record().level > 1) effects_.playAction("gradeup", kStageCentre);

  spawner_.adjustBall(record());
  // The gift pass and the turn are chained through timers, so `play` is reached only when both
  // passes are done.
  agent().setTimeout(0, [this] {
    spawner_.adjustGiftHole(record());
    agent().setTimeout(0, [this] { turn(); });
  });
}

void PoolEndless::turn() {
  ev.turn(kThisDevice);
  play();
}

// Strokes

void PoolEndless::hit(double power) {
  // Taken before the stroke sets the ball moving; `whiteBallBack` returns it here.
  strokeSpot_ = cueBall().position();
  Rozu::hit(power);
}

void PoolEndless::collision(const physics::Step& step) {
  for (const physics::Pocketing& drop : step.potted) {
    // The effect is looked up at the drop, so a later change of the ball's class cannot alter it.
    // The score below does not wait for the timer.
    agent().setTimeout(kPocketEffectDelay, [this, effect = spawner_.classOf(drop.ball).inhole.effect, drop] {
      effects_.playAction(effect, pocketCentre(drop.pocket));
    });
    const endless::Scorer::Outcome outcome = scorer_.pocket(drop);
    if (outcome.combo) effects_.announceCombo(*outcome.combo);
    if (outcome.giftPaid) effects_.clearGift();
  }
}

void PoolEndless::hit_end(const physics::ShotResult& shot) {
  if (scorer_.judge(shot)) {
    round();
  } else if (shot.pocketOf(physics::kCueBall)) {
    // The foul is passed on as what follows the glide, so the next round does not begin while the
    // cue ball is on its way back.
    whiteBallBack([this] { foul(); });
  } else {
    foul();
  }
}

void PoolEndless::whiteBallBack(std::function<void()> then) {
  // Both ends are fixed at this call; a progress of 0.25 puts the ball a quarter of the way along.
  const auto glide = [this, from = kivo::Vec2(cueBall().position()), to = kivo::Vec2(strokeSpot_)](double progress) {
    placeBall(StagePoint::of(from + (to - from) * progress));
  };
  agent().setTimeout(kCueBallAway, [this, glide, then = std::move(then)] {
    kivo::transition::timePeriod(agent(), kCueBallGlide, glide, then);
  });
}

// Lives

void PoolEndless::foul() {
  scorer_.foul();
  if (record().pole > 0) return round();

  const std::optional<int> offer = scorer_.ending();
  ev.life(0);
  // The first five times the lives run out bring an offer, numbered 1 to 5; the sixth ends the
  // run.
  offer ? outOfLives(*offer) : lose();
}

void PoolEndless::revive() {
  client().sounds.playSound("challenge_ingame_resurgence");
  scorer_.revive();
  ev.freeBall();
  round();
}

void PoolEndless::lose() {
  lock();
  ev.lose();
}

}  // namespace rozu
