/*
 * Runs a club match on this device: puts the server's states and verdicts on the table, sends this
 * player's moves out and plays back the opponent's. startGame records the match, attaches the move
 * queue and goes through restart, the path that a fetched state takes too after a lost link.
 * status_ carries a turn from Operate, when aiming is open, through Action once a shot begins, to
 * Wait at its end. Strokes are struck from the pendingStroke_ timer, so setTable cancels it before
 * it moves the balls. Once over_ is set, restarts, reconnects and second results are ignored.
 */
#include "game/table/club/pool8.h"

#include <cmath>
#include <vector>

#include "base/log.h"
#include "game/client/client.h"
#include "game/dialogs/tip_catalogue.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/shell/sounds.h"
#include "game/table/club/club_rules.h"
#include "protocol/config/goods.h"

namespace rozu {
namespace {

using physics::kCueBall;
using protocol::kOpponent;
using protocol::kThisPlayer;

constexpr base::Seconds kTurnSoundDelay = 1;
constexpr int kBeginnersClub = 1;

constexpr int idOf(TipId tip) { return static_cast<int>(tip); }

// Chalks count from 1, so 2 gives focus. An id of 0 wraps to a huge index and at() throws, as it
// does for 4, so ids from outside need a range check first.
bool Chalks::*chalkFlag(int id) {
  constexpr std::array kFlags{&Chalks::power, &Chalks::focus, &Chalks::angle};
  return kFlags.at(static_cast<std::size_t>(id - 1));
}

}  // namespace

Pool8::Pool8(const TableSetting& setting)
    : Rozu(setting, clubTable()), replay_(*this), resync_(agent(), setting.client.network, *this) {
  resync_.answered.add([this](const auto& match, auto apply) { announceReturn(match, std::move(apply)); });
  resync_.restart.add([this](const auto& match) { restart(match); });
  resync_.gone.add([this] {
    if (!over_) matchEv.offline();
  });
  resync_.returned.add([this] {
    if (!over_) matchEv.stakesReturned();
  });
  resync_.failed.add([this] {
    if (!over_) matchEv.unreachable();
  });
  resync_.started.add([this] { matchEv.connecting(); });
}

PlayRequests& Pool8::requests() const { return client().network.play; }

// The server's word

void Pool8::startGame(const protocol::MatchRecord& match) {
  gamedata_ = match;
  // Set ahead of restart, so that turn finds the shooter unchanged and plays no sound as the table
  // opens.
  current_ = match.player;
  if (match.clubIndex == kBeginnersClub) subline().guideFactor = 1;
  initBall();

  Network& network = client().network;
  network.moves.initNetListener(*this, agent());
  agent().listen(network.session.onDisconnect, [this] { reLine(); });
  restart(match);
  // The link may have dropped between the grant of the match and this table.
  if (network.session.logined() && !network.session.connected()) reLine();
}

// The order matters: turn clears the chalks, so those in force are put back after it, and the
// opening shot is marked before foul, which then leaves out the foul sound.
void Pool8::restart(const protocol::MatchRecord& match) {
  if (over_) return;
  setTable(match);
  setStartTimeShoot(match.gameState == protocol::GameState::Start);
  turn(match.player, match.playingTime);
  for (const int chalk : match.skill) {
    if (chalk >= 1 && chalk <= protocol::kChalkKinds) applyChalk(chalk);
  }
  if (isStartTimeShoot()) {
    foul(idOf(current_ == kThisPlayer ? TipId::SELF_START : TipId::OTHER_START));
  } else if (match.isFreeBall) {
    foul(match.isFreeBall);
  }
}

void Pool8::updateGame(const protocol::MatchState& state) {
  matchEv.judging(state);
  const physics::Layout map = physics::unflatten(state.map);
  for (int number = 0; number < physics::kBallCount; ++number) {
    const physics::Point here = table().getPosition(number);
    const physics::Point there = map.at(static_cast<std::size_t>(number));
    if (ball(number).isLive() && here != there) {
      base::log("[match] ball {} is at {} {}, the server's at {} {}", number, here.x, here.y, there.x, there.y);
    }
  }
  setTable(state);
}

// Whatever is still in motion stops first; a delayed stroke or a replay that ran on would act on
// the new layout. A state without a colour or without absent balls keeps what was known before.
void Pool8::setTable(const protocol::MatchState& state) {
  pendingStroke_.cancel();
  // A break that is still awaited will not be struck: its cue goes.
  if (std::exchange(awaitedBreak_, std::nullopt)) hideSubline();
  replay_.stop();
  stopShot();
  color_ = state.color.value_or(color_);
  if (const auto absent = state.absentBalls()) offTable_ = static_cast<physics::BallMask>(*absent) & physics::kAllBalls;
  updateTable(physics::unflatten(state.map), offTable_);
  matchEv.updateColor();
}

void Pool8::turn(int player, std::optional<base::Seconds> time) {
  status_ = GameStatus::Operate;
  useCue(player == kThisPlayer ? client().userinfo.current_cue : gamedata_.enemy.current_cue);
  // Sounds only when the shooter changes; a player who stays at the table hears nothing new.
  if (std::exchange(current_, player) != player) {
    agent().setTimeout(kTurnSoundDelay, [this] { client().sounds.playSound("pool_ingame_your_turn"); });
  }
  skill = {};
  placingByHand_ = false;
  // Forgetting the last spot lets the first placement of the new turn go out even if it is the
  // same one.
  placementSent_.reset();
  selectBallIndex_.reset();
  selectHoleIndex_.reset();
  hands().hideHands();
  play();
  matchEv.turn(player, time);
}

void Pool8::foul(std::optional<int> tipId) {
  if (!isStartTimeShoot()) client().sounds.playSound("pool_ingame_foul");
  // The cue ball's bit is taken out, which brings it back if it was down: with the cue ball and
  // ball 3 off the table, only ball 3 stays off.
  editTable().updateMapFlag(table().offTable() & ~physics::maskOf(kCueBall));
  updateBallPosition();
  hands().showHands();
  if (current_ != kThisPlayer) return;
  if (tipId == idOf(TipId::SELF_START)) setStartTimeShoot(true);
  ev.freeBall();
}

// The first result wins. The exchange sets over_ and tells whether it was set before, so win and
// lose raise their event once between them.
bool Pool8::finish() {
  if (std::exchange(over_, true)) return false;
  status_ = GameStatus::Wait;
  replay_.stop();
  hands().hideHands();
  lock();
  return true;
}

void Pool8::win() {
  if (!finish()) return;
  // With the eight ball still up the match was not won by potting it, so the player is told that
  // the opponent left.
  if (ball(physics::kEightBall).isLive()) gameTip(idOf(TipId::OpponentLeftMatch));
  ev.win();
}

void Pool8::lose() {
  if (finish()) ev.lose();
}

void Pool8::reLine() {
  if (over_) return;
  resync_.start();
}

// The fetched state waits for the tip to end: apply is what puts it on the table and lets the move
// queue go on, so dropping the callback would leave the match standing still.
void Pool8::announceReturn(const protocol::MatchRecord& match, MatchEvents::Callback apply) {
  client().analytics.sendEvent("Rozu Club", "Reline Success", clubLabel(match.clubIndex));
  matchEv.gameLockTip(idOf(TipId::Connecting), std::move(apply));
}

// Either player's turn

void Pool8::lock() {
  hideSubline();
  ev.lock();
}

bool Pool8::sight(int number) const {
  // color_ is this player's group whoever shoots, so it is turned round for the opponent.
  const int group = current_ == kThisPlayer ? color_ : otherGroup(color_);
  return isLegalTarget(number, group, offTable_, selectBallIndex_);
}

void Pool8::applyChalk(int id) {
  skill.*chalkFlag(id) = true;
  updateSubline();
}

bool Pool8::holdsChalk(int id) const { return skill.*chalkFlag(id); }

void Pool8::noteBallCall(int number) {
  selectBallIndex_ = number;
  updateSubline();
  matchEv.closeSelectBall();
}

void Pool8::notePocketCall(int pocket) {
  selectHoleIndex_ = pocket;
  matchEv.closeSelectHole();
}

// Clears the opening-shot mark and both calls, so whatever a shot needs of them must be read
// before this.
void Pool8::beginShot() {
  status_ = GameStatus::Action;
  setStartTimeShoot(false);
  selectBallIndex_.reset();
  selectHoleIndex_.reset();
  hands().hideHands();
  matchEv.clearSelectHole();
}

void Pool8::strike(const protocol::Hit& shot) {
  playStrokeSound(shot.stroke().vigor);
  shoot(shot.stroke());
}

void Pool8::relineIfRefused(const protocol::Reply& reply) {
  if (reply.result == protocol::MoveResult::Fail) reLine();
}

// This player's turn

bool Pool8::acceptsAim() const { return current_ == kThisPlayer && status_ == GameStatus::Operate; }

void Pool8::sendAim() {
  const physics::Direction direction = aim().direction();
  requests().move_subline({direction.x, direction.y});
}

void Pool8::rotationSubline(double rotation) {
  if (!acceptsAim()) return;
  updateSublineWithRotation(rotation);
  sendAim();
}

void Pool8::upSubline() {
  if (!acceptsAim()) return;
  updateSubline();
  sendAim();
}

void Pool8::dragSubline(TablePoint step) {
  if (!acceptsAim()) return;
  updateSubline(step);
  // The line on screen turns with each step, but the server hears of it at most once per pause.
  // Skipped steps are not lost, since the next message carries the whole direction and not a
  // difference.
  if (dragLock_.active()) return;
  dragLock_ = agent().setTimeout(moveSublineTimeOut, [] {});
  sendAim();
}

void Pool8::techBall(kivo::Vec2 dot) {
  if (!acceptsAim()) return;
  Rozu::techBall(dot);
  // Rounds down and not towards zero: 3.7 goes as 3, and -0.5 as -1.
  requests().tech_ball({static_cast<std::int32_t>(std::floor(dot.x)), static_cast<std::int32_t>(std::floor(dot.y))});
}

void Pool8::sendCueBall() {
  const physics::Point spot = table().getPosition(kCueBall);
  requests().free_ball({spot.x, spot.y});
}

void Pool8::freeBall(StagePoint finger) {
  if (!acceptsAim()) return;
  placingByHand_ = true;
  // A refused spot leaves the ball where it was, which is then what is offered.
  placeBall(finger);
  offerPlacement();
}

void Pool8::DropFreeBall(StagePoint finger) {
  if (!acceptsAim()) return;
  // Cleared first, so that a pause or an answer still to come offers nothing after the drop. The
  // drop itself is sent without regard to either.
  placingByHand_ = false;
  placeBall(finger);
  sendPlacement();
}

void Pool8::offerPlacement() {
  if (!placingByHand_ || placementAwaited_ || freeBallLock_.active() || !acceptsAim()) return;
  if (placementSent_ == table().getPosition(kCueBall)) return;
  sendPlacement();
}

// The end of the pause and the answer both come back to offerPlacement, which holds off while the
// other is outstanding. Spots passed over meanwhile are skipped, and the latest goes next if it
// differs from the one sent.
void Pool8::sendPlacement() {
  const physics::Point spot = table().getPosition(kCueBall);
  placementSent_ = spot;
  placementAwaited_ = true;
  freeBallLock_ = agent().setTimeout(moveSublineTimeOut, [this] { offerPlacement(); });
  requests().free_ball({spot.x, spot.y}, agent().guard([this](const protocol::Reply& reply) {
    if (reply.err) base::log("[match] a placement of the cue ball was refused: {}", reply.err->text());
    placementAwaited_ = false;
    offerPlacement();
  }));
}

void Pool8::selectBall(int number) {
  requests().selectBall(number, agent().guard([this, number](const protocol::Reply& reply) {
    if (!reply.err) noteBallCall(number);
  }));
}

void Pool8::selectHole(int pocket) {
  // Pockets count from 0 here and from 1 on the wire, so pocket 0 goes as 1; otherSelectHole takes
  // the 1 off again.
  requests().selectHole(pocket + 1, agent().guard([this, pocket](const protocol::Reply& reply) {
    if (!reply.err) notePocketCall(pocket);
  }));
}

void Pool8::hit(double power) {
  if (!acceptsAim()) return;
  // The Power chalk doubles the power within the stroke itself, so the shot that is sent holds it
  // already.
  const physics::Stroke stroke = aim().stroke(physics::ceilFixed(power) * (skill.power ? 2 : 1));
  const protocol::Hit shot = shotOf(stroke, table().getPosition(kCueBall));
  // Read before beginShot, which clears the mark.
  const bool isBreak = isStartTimeShoot();
  beginShot();
  lock();
  if (isBreak) return breakRack(shot);

  pendingStroke_ = agent().setTimeout(kStrokeDelay, [this, shot] {
    // The state that is on its way would not hold this shot. It brings the turn back instead.
    if (isResynchronising()) return hit_end({});
    // The table strikes without waiting for the server; a refusal then fetches the true state.
    strike(shot);
    requests().hit(shot, agent().guard([this](const protocol::HitReply& reply) { relineIfRefused(reply); }));
  });
}

// Unlike other shots, this one is sent before the delay, and the table strikes what the answer
// holds. The delay and the answer may end in either order: each notes its half and calls
// strikeBreakOnceReady, and the later one sets the balls going.
void Pool8::breakRack(const protocol::Hit& shot) {
  if (isResynchronising()) return hit_end({});
  // The answer is a round trip away. Until it comes the cue stays against the ball that it struck, so that the table
  // does not stand empty and still; the aim line and the slider have gone as for any stroke.
  cue().setVisible(true);
  awaitedBreak_ = AwaitedBreak{};
  pendingStroke_ = agent().setTimeout(kStrokeDelay, [this] {
    if (awaitedBreak_) awaitedBreak_->due = true;
    strikeBreakOnceReady();
  });
  requests().hit(shot, agent().guard([this](const protocol::HitReply& reply) {
    relineIfRefused(reply);
    // A state may have replaced the table meanwhile, which empties awaitedBreak_; the late answer
    // must not strike then.
    if (!awaitedBreak_ || reply.result != protocol::MoveResult::Ok || !reply.played) return;
    awaitedBreak_->played = reply.played;
    strikeBreakOnceReady();
  }));
}

void Pool8::strikeBreakOnceReady() {
  if (!awaitedBreak_ || !awaitedBreak_->due || !awaitedBreak_->played) return;
  cue().setVisible(false);
  // Emptied as the shot is taken out, so the same break cannot be struck twice.
  strike(*std::exchange(awaitedBreak_, std::nullopt)->played);
}

// The opponent's turn

void Pool8::otherDragSubline(protocol::MoveSubline aim) { replay_.turnCue({aim.x, aim.y}); }

void Pool8::otherTechBall(protocol::TechBall spin) {
  matchEv.otherSpin({static_cast<double>(spin.x), static_cast<double>(spin.y)});
}

void Pool8::otherFreeBall(protocol::FreeBall spot) {
  const physics::Point wish{spot.x, spot.y};
  replay_.carryCueBall(wish, [this, wish] { settleOpponentsBall(wish); });
}

// The wish may be refused on this table, so a vacancy is looked for from there, and the wish is
// tried again if there is none. The server is then told where the ball really lies, which may not
// be where the opponent put it.
void Pool8::settleOpponentsBall(physics::Point spot) {
  if (!editTable().freeBall(spot)) editTable().freeBall(dfsVacancy(table(), spot).value_or(spot));
  sendCueBall();
  updateBallPosition();
  updateSubline();
}

void Pool8::otherUseSkill(int id) {
  // The Power chalk is in the vigor of the opponent's shot already.
  if (id != protocol::kPowerChalk) applyChalk(id);
  matchEv.useSkill(id);
}

// The wait has two parts, the replayed swing and then the timer. Stopping it takes both
// replay_.stop() and the cancelling of pendingStroke_, as setTable does.
void Pool8::otherHit(const protocol::Hit& shot) {
  beginShot();
  replay_.swing(shot.stroke(),
                [this, shot] { pendingStroke_ = agent().setTimeout(kStrokeDelay, [this, shot] { strike(shot); }); });
}

}  // namespace rozu
