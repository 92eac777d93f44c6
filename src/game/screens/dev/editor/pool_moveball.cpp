/*
 * Runs the table for the editor in two modes: locked for setting out balls, or open for shots that
 * are recorded. Starting, switching modes and undoing all go through restore, which ends whatever
 * shot is under way, puts a snapshot on the table and announces the change. The player's and the
 * computer's shots both go through recordAndShoot and come back in hit_end.
 */
#include "game/screens/dev/editor/pool_moveball.h"

#include "game/client/client.h"
#include "game/screens/dev/editor/shot_paths.h"
#include "game/shell/sounds.h"
#include "game/table/rules/ball_in_hand.h"

namespace rozu {
namespace {

constexpr int kLastSolid = 7;

}  // namespace

PoolMoveball::PoolMoveball(const TableSetting& setting, LevelTable level)
    : Rozu(setting, std::move(level)), gameData_(gamecfg()), hitSubline_(setting.stage.newNode()) {
  useCue(1);
}

void PoolMoveball::startGame() {
  client().sounds.playSound("pool_ingame_rack");
  restore({gamecfg().layout()});
}

void PoolMoveball::switchMode() {
  // Flip the mode before restoring: play() and the listeners of changed read it there.
  recording_ = !recording_;
  if (!recording_) return restore(gameData_.discard());
  const physics::Layout start = layoutWithPottedParked();
  gameData_.begin(start);
  restore({start});
}

// The computer can pot balls in edit mode, and no level should begin with one in a pocket.
physics::Layout PoolMoveball::layoutWithPottedParked() const {
  physics::Layout layout = table().layout();
  for (int number = 0; physics::Point & spot : layout) {
    if (!ball(number).isLive()) spot = table2physics(parkedSpot(number));
    ++number;
  }
  return layout;
}

bool PoolMoveball::undo() {
  const std::optional<Snapshot> before = gameData_.undo();
  if (before) restore(*before);
  return before.has_value();
}

void PoolMoveball::restore(const Snapshot& snapshot) {
  // The waiting stroke and the rolling balls are stopped first, or they would go on to disturb the
  // restored table.
  pendingShot_.cancel();
  stopShot();
  hitSubline_.removeChildren();
  updateTable(snapshot.map, snapshot.mapFlag);
  play();
  changed();
}

void PoolMoveball::moveBall(int number, StagePoint spot) {
  placeInHand(editTable(), number, kivo2table(spot), PlacementArea::Cloth);
  updateBallPosition();
}

void PoolMoveball::park(int number) {
  editTable().freeBall(table2physics(parkedSpot(number)), number);
  updateBallPosition();
}

void PoolMoveball::hit(double power) {
  if (!isShooting()) recordAndShoot(aim().stroke(physics::floorFixed(power)));
}

void PoolMoveball::hitAsComputer() {
  if (isShooting()) return;
  // Balls from 8 up are not offered as targets, nor are potted ones.
  std::vector<int> targets;
  for (int number = 1; number <= kLastSolid; ++number) {
    if (ball(number).isLive()) targets.push_back(number);
  }
  recordAndShoot(table().doAI(targets));
}

void PoolMoveball::hit_subline(double power) {
  if (!recording_ || isShooting()) return;
  hitSubline_.removeChildren();
  // Power is rounded as in hit(), so the preview and a shot of equal power use the same stroke.
  hitSubline_.add<ShotPaths>(table(), aim().stroke(physics::floorFixed(power)));
}

void PoolMoveball::recordAndShoot(const physics::Stroke& stroke) {
  hitSubline_.removeChildren();
  lock();
  playStrokeSound(stroke.vigor);
  // The table is recorded before the balls move, as undo returns to this state. Masking out the
  // cue ball's bit keeps a potted cue ball from being marked as off the table.
  gameData_.addShot({table().layout(), table().offTable() & ~physics::maskOf(physics::kCueBall)}, stroke);
  // Until the delay is over the balls lie still, so isShooting() also looks at this timer to
  // refuse a second shot.
  pendingShot_ = agent().setTimeout(kStrokeDelay, [this, stroke] { shoot(stroke); });
  changed();
}

void PoolMoveball::hit_end(const physics::ShotResult& shot) {
  gameData_.judgeShot(shot);
  play();
  changed();
}

// Called after a restore and after a shot, so a computer's shot in edit mode ends with the table
// locked again.
void PoolMoveball::play() {
  if (recording_) {
    Rozu::play();
  } else {
    lock();
  }
}

}  // namespace rozu
