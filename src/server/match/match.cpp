/*
 * Runs one match between two seats, driven by the players' moves and by tick(); a seat without a
 * user is the computer's. A shot is simulated at once in shoot(), which keeps the ruling in
 * rolling_, and until that is cleared isTurnOf() is false for everyone. When the clock reaches
 * verdictAt, tick() has giveVerdict() end the match or start the next turn through beginTurn(),
 * which replaces turn_ and tells both clients. The computer's moves wait in computerMoves_ until
 * tick() finds them due. Each seat's playback estimates when its client gets to what was pushed.
 */
#include "server/match/match.h"

#include <algorithm>
#include <cmath>

#include "physics/geometry.h"
#include "server/commands/refusal.h"
#include "server/match/break_stroke.h"

namespace server {
namespace {

using protocol::TurnDetail;

constexpr Time kTurnSeconds = 30;
/// A shot made in the clock's last moment still has to reach us.
constexpr Time kTurnSlack = 2;
/// From our reply until the client shows the table: the card's flip or the "Connecting" tip, then the screen's loading.
constexpr Time kEntrySeconds = 2;
/// A watcher turns and swings the cue before the balls move.
constexpr Time kCueSwingSeconds = 0.75;
/// How far a client's queue may run behind our estimate of it.
constexpr Time kPlaybackMargin = 1;
// Seconds of backlog beyond which the watcher is spared aims, spins and calls. Shots, chalk and
// verdicts are pushed regardless.
constexpr Time kMaxBacklog = 7;

constexpr Time kMaxAwaySeconds = 60;
// A shot sets the count back to 0, so only timeouts with no shot of the player's between them add
// up.
constexpr int kMaxTimeoutsInARow = 3;

constexpr int kChatPhrases = 12;
/// The tips that say who breaks: the receiver, or the opponent.
constexpr int kYouBreak = 101001;
constexpr int kOpponentBreaks = 101002;

/// Lengths arrive rounded on each axis.
constexpr double kLengthTolerance = 1.02;

// Components are fixed point, with ONE as 1. Lengths from 1/1.02, about 0.98, to 1.02 pass; a zero
// vector or a NaN fails.
bool isUnitVector(double x, double y) {
  const double length = std::hypot(x, y) / physics::ONE;
  return length <= kLengthTolerance && length * kLengthTolerance >= 1;
}

bool isInDisc(double x, double y, double radius) { return std::hypot(x, y) <= radius * kLengthTolerance; }

bool isFinal(const Ruling& ruling) { return ruling.outcome == Outcome::Win || ruling.outcome == Outcome::Lose; }

}  // namespace

// Returns when the seat's client should get to the message. For the computer or an absent player
// that is now, and no message id is used up. Both seats draw ids from one counter, so a client
// sees gaps in them.
template <class Message>
Time Match::push(Seat& seat, const Message& message) {
  const Time now = clock_.elapsed();
  if (!seat.user || seat.awaySince) return now;
  sessions_.push(*seat.user, protocol::MovePush<Message>{message, nextMsgid_++});
  return seat.playback.push(Message::kCommand, now);
}

// A move that comes while the watcher lags is dropped, not sent later, so whatever the match
// itself needs from it must be stored before this call.
template <class Move>
void Match::relayIfKeepingUp(const Move& move) {
  if (watcherKeepsUp()) push(watcher(), move);
}

bool Match::watcherKeepsUp() { return watcher().playback.backlog(clock_.elapsed()) <= kMaxBacklog; }

Match::Match(MatchId id, int club, std::array<Player, 2> players, const Sessions& sessions,
             const base::SteadyClock& clock, std::uint64_t seed, bool guided)
    : id_(id),
      club_(club),
      guided_(guided),
      sessions_(sessions),
      clock_(clock),
      seats_{{{std::move(players[0])}, {std::move(players[1])}}},
      random_(seed) {
  // With the clock at 0 the tables show at 2, and the first deadline is 2 + 30 + 2 = 34.
  const Time shown = clock.elapsed() + kEntrySeconds;
  for (Seat& seat : seats_) seat.playback.start(shown);
  turn_ = {.deadline = shown + kTurnSeconds + kTurnSlack, .shownSpot = table_.cueBall()};
  if (!seats_[shooter_].user) planComputerTurn(shown);
}

// Whoever is not in seat 0 is taken to be in seat 1, so `user` must be a player of this match.
Match::SeatIndex Match::seatOf(UserId user) const { return seats_[0].user == user ? 0 : 1; }

bool Match::isTurnOf(Mover mover) const {
  if (isOver() || rolling_) return false;
  return mover.isAI ? !seats_[shooter_].user : seats_[shooter_].user == mover.user;
}

// Describes the shooter's position as it is now; shoot() changes most of what this reads. The
// computer never has to call a ball or pocket.
Situation Match::situation() const {
  const Seat& seat = seats_[shooter_];
  return {.calls = seat.user ? protocol::callRuleOf(club_) : protocol::CallRule::None,
          .isBreak = isBreak_,
          .group = seat.group,
          .offTable = table_.offTable(),
          .calledBall = turn_.calledBall,
          .calledPocket = turn_.calledPocket};
}

void Match::describeTable(SeatIndex viewer, protocol::MatchState& state) const {
  // While the last shot rolls there is no next shooter, and nobody should be handed the controls.
  state.player = viewer == shooter_ && !rolling_ ? protocol::kThisPlayer : protocol::kOpponent;
  state.color = static_cast<int>(seats_[viewer].group);
  state.mapFlag = static_cast<int>(table_.offTable());
  state.map = physics::flatten(table_.layout());
}

protocol::MatchRecord Match::recordFor(UserId user) const {
  const SeatIndex viewer = seatOf(user);
  protocol::MatchRecord record;
  describeTable(viewer, record);
  // The slack is hidden from the client: with a deadline of 34 and the clock at 10.4 it is told 21
  // seconds. Before the table shows, the clamp holds this to 30, and during the slack to 0.
  record.playingTime = std::clamp(std::floor(turn_.deadline - kTurnSlack - clock_.elapsed()), 0.0, kTurnSeconds);
  record.enemy = seats_[1 - viewer].record;
  record.serverid = std::to_string(id_);
  record.clubIndex = club_;
  record.guided = guided_;
  record.gameState = isBreak_ ? protocol::GameState::Start : protocol::GameState::Playing;
  // isFreeBall carries a number that says why the turn began as it did: a tip about who breaks, or
  // else the foul.
  if (isBreak_) {
    record.isFreeBall = viewer == shooter_ ? kYouBreak : kOpponentBreaks;
  } else if (turn_.foul) {
    record.isFreeBall = static_cast<int>(*turn_.foul);
  }
  return record;
}

// An aim marked isAI is dropped, since the computer's aims are relayed from computerMoves_ by
// playComputerMoves().
void Match::play(Mover mover, const protocol::MoveSubline& aim) {
  require(isTurnOf(mover), kNotYourTurn);
  if (mover.isAI) return;
  require(isUnitVector(aim.x, aim.y), kBadArguments);
  relayIfKeepingUp(aim);
}

// The spin is only shown to the watcher and not kept: the shot brings its own, which checkShot()
// tests.
void Match::play(Mover mover, const protocol::TechBall& spin) {
  require(isTurnOf(mover), kNotYourTurn);
  require(isInDisc(spin.x, spin.y, physics::large_techball_radius), kBadArguments);
  relayIfKeepingUp(spin);
}

void Match::play(Mover mover, const protocol::FreeBall& spot) {
  // The watcher sends the placement back; relaying that would bounce it between the two for ever.
  if (!mover.isAI && !isTurnOf(mover)) return;
  require(!mover.isAI && hasBallInHand() && table_.allows({spot.x, spot.y}, isBreak_), kIllegalMove);
  placeCueBall({spot.x, spot.y});
}

// The table takes the spot even if the watcher lags. shownSpot then stays behind, which tells
// shoot() to send the placement before the shot.
void Match::placeCueBall(physics::Point spot) {
  table_.place(spot);
  if (watcherKeepsUp()) showPlacement();
}

void Match::showPlacement() {
  turn_.shownSpot = table_.cueBall();
  push(watcher(), protocol::FreeBall{turn_.shownSpot.x, turn_.shownSpot.y});
}

void Match::play(Mover mover, const protocol::SelectBall& call) {
  require(isTurnOf(mover), kNotYourTurn);
  require(situation().mustCallBall() && situation().isTarget(call.id), kIllegalMove);
  // Stored before the relay, which may drop it, because checkShot() and the ruling depend on it. A
  // later call replaces this one.
  turn_.calledBall = call.id;
  relayIfKeepingUp(call);
}

void Match::play(Mover mover, const protocol::SelectHole& call) {
  require(isTurnOf(mover), kNotYourTurn);
  require(situation().mustCallPocket() && call.id >= 1 && call.id <= physics::kPocketCount, kIllegalMove);
  // Clients count pockets from 1 and the table from 0, so id 1 is stored as 0.
  turn_.calledPocket = call.id - 1;
  relayIfKeepingUp(call);
}

// Talk is allowed at any time, whoever's turn it is. It bypasses push(), so it takes no message id
// and does not count towards the listener's playback.
void Match::play(Mover mover, const protocol::Talk& phrase) {
  require(phrase.id >= 1 && phrase.id <= kChatPhrases, kBadArguments);
  const Seat& listener = seats_[1 - seatOf(mover.user)];
  if (listener.user && !listener.awaySince) sessions_.push(*listener.user, phrase);
}

void Match::useChalk(Mover mover, const protocol::UseSkill& chalk, const std::function<void()>& takeFromStock) {
  require(isTurnOf(mover) && !mover.isAI, kNotYourTurn);
  require(chalk.id >= 1 && chalk.id <= protocol::kChalkKinds, kBadArguments);
  const auto kind = static_cast<std::size_t>(chalk.id);
  require(!turn_.chalks[kind], kIllegalMove);
  // Comes after every check, so a refused use costs no chalk, and before the mark, so that if it
  // throws the chalk still counts as unused this turn.
  takeFromStock();
  turn_.chalks.set(kind);
  push(watcher(), chalk);
}

// Changes nothing, so a refused shot leaves the turn as it was and the player may send another.
void Match::checkShot(const protocol::Hit& hit) const {
  // The power chalk doubles the limit: in 16.16 fixed point, from 65536 to 131072.
  const int fullPulls = turn_.chalks[protocol::kPowerChalk] ? 2 : 1;
  require(hit.vigor >= 1 && hit.vigor <= fullPulls * physics::ONE, kBadArguments);
  require(isUnitVector(hit.rx, hit.ry) && isInDisc(hit.tx, hit.ty, physics::ONE), kBadArguments);

  const Situation before = situation();
  require((turn_.calledBall || !before.mustCallBall()) && (turn_.calledPocket || !before.mustCallPocket()),
          kIllegalMove);
  const physics::Point spot{hit.px, hit.py};
  // Without the ball in hand the spot must equal the cue ball's exactly.
  require(spot == table_.cueBall() || (hasBallInHand() && table_.allows(spot, isBreak_)), kIllegalMove);
}

// Returns the shot as it was played, which on a break differs from the one sent, or nothing for a
// shot marked isAI.
std::optional<protocol::Hit> Match::play(Mover mover, const protocol::Hit& hit) {
  require(isTurnOf(mover), kNotYourTurn);
  if (mover.isAI) return std::nullopt;
  checkShot(hit);
  return shoot(hit);
}

protocol::Hit Match::shoot(protocol::Hit hit) {
  // The watcher ignores the spot that comes with a shot, so a placement that it has not seen must go first.
  table_.place({hit.px, hit.py});
  if (turn_.shownSpot != table_.cueBall()) showPlacement();
  // The variation is written back into `hit`, so that the watcher and the caller get the very
  // stroke the table plays. A power draw of 1311 turns a full stroke of 65536 into 66847.
  if (isBreak_) {
    const physics::Stroke played = asBreakIsPlayed(hit.stroke(), random_);
    hit.vigor = played.vigor;
    hit.rx = played.rx;
    hit.ry = played.ry;
  }

  // Must be taken before the table plays and before isBreak_ and turn_ are reset, or the shot
  // would be judged by the position it left and without its calls.
  const Situation before = situation();
  const physics::ShotLog shot = table_.play(hit.stroke());
  Seat& shooter = seats_[shooter_];
  shooter.timeoutsInARow = 0;
  // A potted cue ball does not count: three balls down with the cue ball among them add two.
  shooter.ballsPotted += static_cast<int>(shot.potted.size()) - (shot.pocketOf(physics::kCueBall) ? 1 : 0);
  isBreak_ = false;
  turn_ = {};

  const Time playingTime = static_cast<Time>(shot.steps) / physics::kStepsPerSecond;
  const Time stops = clock_.elapsed() + playingTime;
  // When the watcher should get to the shot, which may be well after now. If the balls stop at 105
  // and the watcher gets there at 104.5, the verdict waits until 105.5.
  const Time replayed = push(watcher(), hit);
  shooter.playback.ballsRollUntil(stops);
  watcher().playback.ballsRollUntil(replayed + kCueSwingSeconds + playingTime);
  // "play.playing" sweeps away what still waits in a client's queue, so it must not come before the shot has left it.
  rolling_ = {.ruling = judge(before, server::ShotFacts::of(shot)),
              .verdictAt = std::max(stops, replayed + kPlaybackMargin)};
  return hit;
}

void Match::giveVerdict() {
  const Ruling ruling = rolling_.value().ruling;
  // Cleared before beginTurn(), because describeTable() gives nobody the controls while this is
  // set.
  rolling_.reset();
  // Groups are set while shooter_ still names who shot, and before beginTurn() describes them to
  // the clients.
  if (ruling.assigned) {
    seats_[shooter_].group = *ruling.assigned;
    watcher().group = opposite(*ruling.assigned);
  }
  if (isFinal(ruling)) {
    winner_ = ruling.outcome == Outcome::Win ? shooter_ : 1 - shooter_;
  } else if (ruling.outcome == Outcome::Continue) {
    beginTurn(shooter_, ruling.assigned ? TurnDetail::Select : TurnDetail::Continue, std::nullopt);
  } else {
    beginTurn(1 - shooter_, ruling.foul ? TurnDetail::Foul : TurnDetail::Turn, ruling.foul);
  }
}

void Match::beginTurn(SeatIndex shooter, TurnDetail detail, std::optional<Foul> foul) {
  // A visit is a player's unbroken run of turns. What was off the table when it began is kept
  // through the run, for results() to tell a clearance.
  if (shooter != shooter_) offTableBeforeVisit_ = table_.offTable();
  shooter_ = shooter;

  protocol::Verdict verdict;
  verdict.detail = detail;
  if (foul) verdict.id = static_cast<int>(*foul);
  describeTable(shooter, verdict);
  const Time shooterKnows = push(seats_[shooter], protocol::Playing{verdict});
  describeTable(1 - shooter, verdict);
  const Time watcherKnows = push(watcher(), protocol::Looking{verdict});

  // The clock starts once the person to shoot should know of the turn. push() returns the present
  // moment for the computer, so its turn is timed by when its opponent sees it begin.
  const Time begins = seats_[shooter].user ? shooterKnows : watcherKnows;
  turn_ = {.deadline = begins + kTurnSeconds + kTurnSlack, .foul = foul, .shownSpot = table_.cueBall()};
  computerMoves_.clear();
  question_.reset();
  if (!seats_[shooter].user) planComputerTurn(begins);
}

// The break is drawn here at once. Any other shot is left as a question under this turn's number,
// and computerMoves_ stays empty until hear() brings the answer.
void Match::planComputerTurn(Time begins) {
  ++computerTurns_;
  computerScript_ = &pickComputerScript(random_);
  computerMoves_.clear();
  nextComputerMove_ = 0;
  computerTurnBegins_ = begins;
  if (isBreak_) {
    computerMoves_ = computerTurn(computerBreak(random_), table_.cueBall(), *computerScript_);
  } else {
    question_ = {computerTurns_, ComputerQuestion(table_, situation(), hasBallInHand())};
  }
}

void Match::hear(std::int64_t turn, const protocol::Hit& shot) {
  // An answer to an earlier turn's question has an old number and is ignored, as is a second
  // answer to the same one.
  if (turn == computerTurns_ && !seats_[shooter_].user && computerMoves_.empty() && !isOver()) {
    computerMoves_ = computerTurn(shot, table_.cueBall(), *computerScript_);
  }
}

// Plays the computer's moves again from the first, for a watcher who has just returned. The start
// is capped so that the shot still comes before the slack: with a deadline of 132 and the shot 8
// seconds in, no later than 122. Does nothing if no moves are planned or all are played.
void Match::restartComputerTurn(Time shown) {
  if (nextComputerMove_ >= computerMoves_.size()) return;
  const Time latest = turn_.deadline - kTurnSlack - computerMoves_.back().after;
  computerTurnBegins_ = std::min(std::max(computerTurnBegins_, shown), latest);
  nextComputerMove_ = 0;
}

void Match::playComputerMoves(Time now) {
  // Plays every move that is due, so several may go in one call if the answer came late. The shot
  // sets rolling_, which ends the loop.
  while (nextComputerMove_ < computerMoves_.size() && !rolling_ &&
         now >= computerTurnBegins_ + computerMoves_[nextComputerMove_].after) {
    const ComputerMove next = computerMoves_[nextComputerMove_++];
    if (const auto* spot = std::get_if<protocol::FreeBall>(&next.move)) {
      if (hasBallInHand() && table_.allows({spot->x, spot->y}, isBreak_)) placeCueBall({spot->x, spot->y});
    } else if (const auto* aim = std::get_if<protocol::MoveSubline>(&next.move)) {
      relayIfKeepingUp(*aim);
    } else {
      shoot(std::get<protocol::Hit>(next.move));
    }
  }
}

// A timeout on the break passes the break to the opponent without a foul, and isBreak_ stays set;
// later ones are fouls.
void Match::timeOut() {
  // A newcomer reads the guide's bubbles while the clock runs.
  if (++seats_[shooter_].timeoutsInARow >= kMaxTimeoutsInARow && !guided_) {
    forfeit(shooter_);
  } else if (isBreak_) {
    beginTurn(1 - shooter_, TurnDetail::Start, std::nullopt);
  } else {
    beginTurn(1 - shooter_, TurnDetail::Foul, Foul::Timeout);
  }
}

// The first outcome stands: once the match is over this changes nothing.
void Match::forfeit(SeatIndex loser) {
  if (isOver()) return;
  winner_ = 1 - loser;
  forfeited_ = true;
}

void Match::giveUp(UserId user) {
  // Whoever gives up is counted as present in results(), even if marked away before.
  seats_[seatOf(user)].awaySince.reset();
  forfeit(seatOf(user));
}

void Match::markAway(UserId user) {
  Seat& seat = seats_[seatOf(user)];
  // Keeps the first moment, so that repeated reports do not extend the time allowed.
  if (!seat.awaySince) seat.awaySince = clock_.elapsed();
}

protocol::MatchRecord Match::rejoin(UserId user) {
  Seat& seat = seats_[seatOf(user)];
  // A rejoining client needs a table at rest. The end of a match it can only learn from a push, so that still waits.
  markAway(user);
  // The player is still marked away here, so beginTurn() pushes them nothing; they learn of the
  // new turn from the record below.
  if (rolling_ && !isFinal(rolling_->ruling)) giveVerdict();
  seat.awaySince.reset();
  seat.playback.start(clock_.elapsed() + kEntrySeconds);

  protocol::MatchRecord record = recordFor(user);
  record.msgid = nextMsgid_;
  for (int chalk = 1; chalk <= protocol::kChalkKinds; ++chalk) {
    if (turn_.chalks[static_cast<std::size_t>(chalk)]) record.skill.push_back(chalk);
  }
  // The record shows the returning watcher where the cue ball lies, so no placement is owed, but
  // they have missed the computer's moves so far.
  if (&seat == &watcher()) {
    turn_.shownSpot = table_.cueBall();
    restartComputerTurn(clock_.elapsed() + kEntrySeconds);
  }
  return record;
}

void Match::tick() {
  if (isOver()) return;
  const Time now = clock_.elapsed();
  if (rolling_) {
    if (now >= rolling_->verdictAt) giveVerdict();
    return;
  }
  playComputerMoves(now);
  // The computer may just have shot, which resets turn_, so there is no deadline to hold it to.
  if (rolling_) return;
  // Should both be away, the one who went first loses.
  const SeatIndex first = seats_[0].awaySince.value_or(now) <= seats_[1].awaySince.value_or(now) ? 0 : 1;
  // Someone present counts as away since now, which gives 0. If seat 0 left at 50 and seat 1 at
  // 40, seat 1 forfeits at 100.
  if (now - seats_[first].awaySince.value_or(now) >= kMaxAwaySeconds) {
    forfeit(first);
  } else if (now >= turn_.deadline) {
    timeOut();
  }
}

std::vector<MatchResult> Match::results() const {
  std::vector<MatchResult> results;
  for (SeatIndex index = 0; index < seats_.size(); ++index) {
    const Seat& seat = seats_[index];
    if (!seat.user) continue;
    const bool won = winner_ == index;
    // A winner who is not the shooter won by the other's mistake, not by a pot. It is a clearance
    // if none of the winner's group was off the table before this visit.
    const bool pottedEight = won && !forfeited_ && index == shooter_ && seat.group != Group::Open;
    results.push_back({.user = *seat.user,
                       .won = won,
                       .forfeited = forfeited_ && !won,
                       .clearance = pottedEight && (offTableBeforeVisit_ & ballsOf(seat.group)) == 0,
                       .ballsPotted = seat.ballsPotted,
                       .present = !seat.awaySince,
                       .guided = guided_});
  }
  return results;
}

}  // namespace server
