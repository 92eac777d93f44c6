/*
 * Turns match pushes into `QueuedMove`s, closures that play one message on an attached table
 * later. `moveReaders` lists a reader per command; the reader decodes the push, checks its ranges
 * and captures the move, and the closure calls the `playOn` overload for its type. An unusable
 * push is either dropped or replaced by a resynchronisation.
 */
#include "game/net/queued_move.h"

#include <array>
#include <concepts>
#include <limits>

#include "base/log.h"
#include "protocol/codec.h"

namespace rozu {

namespace {

using namespace protocol;

constexpr int kWinTip = 104001;
constexpr int kLoseTip = 104002;

/// The tips of a verdict, by who shoots next.
struct TurnTips {
  int player;
  int start;
  int turn;
  int ballInHand;
};
constexpr TurnTips kOwnTurn{kThisPlayer, 101001, 101003, 103001};
constexpr TurnTips kOpponentsTurn{kOpponent, 101002, 101004, 103002};

// `updateGame` runs for every verdict, and one without a detail stops there. A `Playing` foul with
// id 7 gives `turn(kThisPlayer)`, `foul(7)`, `gameTip(7)` and `gameTip(103001)`; without an id,
// the tip for it is skipped.
void playVerdict(AttachedMatch& match, const Verdict& verdict, const TurnTips& next) {
  match.updateGame(verdict);
  if (!verdict.detail) return;
  if (verdict.detail == TurnDetail::Select) match.select(verdict.color.value_or(kOpenTable));
  match.turn(next.player);
  if (verdict.detail == TurnDetail::Foul) {
    match.foul(verdict.id);
    if (verdict.id) match.gameTip(*verdict.id);
    match.gameTip(next.ballInHand);
  } else if (verdict.detail == TurnDetail::Turn) {
    match.gameTip(next.turn);
  } else if (verdict.detail == TurnDetail::Start) {
    match.foul(next.start);
    match.gameTip(next.start);
  }
}

void playOn(AttachedMatch& match, const Hit& move) { match.otherHit(move); }
void playOn(AttachedMatch& match, const FreeBall& move) { match.otherFreeBall(move); }
void playOn(AttachedMatch& match, const TechBall& move) { match.otherTechBall(move); }
void playOn(AttachedMatch& match, const MoveSubline& move) { match.otherDragSubline(move); }
void playOn(AttachedMatch& match, const UseSkill& move) { match.otherUseSkill(move.id); }
void playOn(AttachedMatch& match, const SelectBall& move) { match.otherSelectBall(move.id); }
void playOn(AttachedMatch& match, const SelectHole& move) { match.otherSelectHole(move.id); }
void playOn(AttachedMatch& match, const Playing& verdict) { playVerdict(match, verdict, kOwnTurn); }
void playOn(AttachedMatch& match, const Looking& verdict) { playVerdict(match, verdict, kOpponentsTurn); }

void playOn(AttachedMatch& match, const Win&) {
  match.win();
  match.gameTip(kWinTip);
}

void playOn(AttachedMatch& match, const Lose&) {
  match.gameTip(kLoseTip);
  match.lose();
}

template <class Move>
bool inRange(const Move& move) {
  if constexpr (std::same_as<Move, Hit>) return move.vigor >= 0 && move.vigor <= std::numeric_limits<int>::max();
  if constexpr (std::same_as<Move, UseSkill>) return move.id >= 1 && move.id <= kChalkCount;
  if constexpr (std::same_as<Move, SelectBall>) return move.id >= 1 && move.id < kBallCount;
  if constexpr (std::same_as<Move, SelectHole>) return move.id >= 1 && move.id <= kPocketCount;
  // A `Select` verdict has to name a colour: a missing one counts as `kOpenTable` and is refused,
  // just like an explicit `kOpenTable`.
  if constexpr (std::derived_from<Move, Verdict>) {
    return move.isValid() && (move.detail != TurnDetail::Select || move.color.value_or(kOpenTable) != kOpenTable);
  }
  return true;
}

template <class Move>
std::optional<QueuedMove> readMove(JsonView push) {
  constexpr bool kIsVerdict = std::derived_from<Move, Verdict>;
  const auto msgid = push["msgid"].integer();
  const auto move = decodeAs<Move>(push, kIsVerdict ? Fit::Partial : Fit::Complete);
  if (msgid && move && inRange(*move)) {
    // The closure owns a copy of the move, because it is played after this reader has returned.
    return QueuedMove{Move::kCommand, msgid, [move = *move](AttachedMatch& match) { playOn(match, move); }};
  }
  base::log("[net] unusable push {}", Move::kCommand);
  // The table cannot do without a shot or a verdict, so these become a `reLine` in the queue. A
  // `Hit` with vigor -1 resynchronises, while a `SelectBall` with id 0 is just dropped.
  if (!kIsVerdict && !std::same_as<Move, Hit>) return std::nullopt;
  return QueuedMove{"resynchronise", msgid, [](AttachedMatch& match) { match.reLine(); }};
}

template <class... Moves>
constexpr std::array<MoveReader, sizeof...(Moves)> kReaders = {MoveReader{Moves::kCommand, readMove<Moves>}...};

}  // namespace

std::span<const MoveReader> moveReaders() {
  // The array has static storage, so the span stays valid. A type added here needs a `kCommand`
  // and a `playOn` overload.
  return kReaders<Hit, FreeBall, TechBall, MoveSubline, UseSkill, SelectBall, SelectHole, Playing, Looking, Win, Lose>;
}

}  // namespace rozu
