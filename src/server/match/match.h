#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <optional>

#include "base/wall_clock.h"
#include "protocol/messages/moves.h"
#include "server/accounts/sessions.h"
#include "server/match/computer_player.h"
#include "server/match/match_table.h"
#include "server/match/playback.h"
#include "server/match/referee.h"

namespace server {

using MatchId = std::int64_t;

/// One side of a match.
struct Player {
  /// None for a computer, whose moves we make.
  std::optional<UserId> user;
  protocol::PlayerRecord record;
};

/// How a match ended for a human player.
struct MatchResult {
  UserId user = 0;
  bool won = false;
  /// Gave up or stayed away.
  bool forfeited = false;
  /// Won by potting all seven and the 8 in one visit.
  bool clearance = false;
  int ballsPotted = 0;
  /// Still connected to the match, and so able to take a rematch.
  bool present = false;
  /// The match was the player's guided one.
  bool guided = false;
};

/// Who makes a move: a player, or that player's device on behalf of the computer. The computer's aim and shot are ours:
/// what a device sends for them is answered and dropped.
struct Mover {
  UserId user = 0;
  bool isAI = false;
};

/// A club match in progress: turns, calls, the clock, and what each side is told. It knows nothing of chips.
/// Every `user` must be one of its players. A bad move throws a Refusal and changes nothing.
class Match {
 public:
  /// The first player breaks. `seed` draws the computer's ways and the variation of the break. A `guided` match, a
  /// newcomer's first, is kind: its clock passes the turn however often it runs out.
  Match(MatchId id, int club, std::array<Player, 2> players, const Sessions& sessions, const base::SteadyClock& clock,
        std::uint64_t seed, bool guided);

  [[nodiscard]] MatchId id() const { return id_; }
  [[nodiscard]] int club() const { return club_; }
  /// The whole state as `user` sees it.
  [[nodiscard]] protocol::MatchRecord recordFor(UserId user) const;

  void play(Mover mover, const protocol::MoveSubline& aim);
  void play(Mover mover, const protocol::TechBall& spin);
  void play(Mover mover, const protocol::FreeBall& spot);
  void play(Mover mover, const protocol::SelectBall& call);
  void play(Mover mover, const protocol::SelectHole& call);
  /// Returns the shot as played: a break varied by the referee. None for a shot made for the computer.
  std::optional<protocol::Hit> play(Mover mover, const protocol::Hit& hit);
  void play(Mover mover, const protocol::Talk& phrase);
  /// Calls `takeFromStock` once the move is known to be good; that may refuse in turn.
  void useChalk(Mover mover, const protocol::UseSkill& chalk, const std::function<void()>& takeFromStock);

  void giveUp(UserId user);
  /// The player's connection has gone. Nothing is pushed to them until they `rejoin`.
  void markAway(UserId user);
  [[nodiscard]] protocol::MatchRecord rejoin(UserId user);

  /// Gives a verdict that is due, and ends turns and absences that have run out.
  void tick();

  /// The computer's choice of shot that its turn waits for, once: have it decided, on any thread, and `hear` it.
  struct Question {
    std::int64_t turn = 0;
    ComputerQuestion question;
  };
  [[nodiscard]] std::optional<Question> takeQuestion() { return std::exchange(question_, std::nullopt); }
  /// The computer's choice for the question of `turn`. One for a turn that has gone is dropped.
  void hear(std::int64_t turn, const protocol::Hit& shot);

  /// A match that is over takes no more moves, and waits to be settled and then announced.
  [[nodiscard]] bool isOver() const { return winner_.has_value(); }
  [[nodiscard]] std::vector<MatchResult> results() const;
  /// The number that the next push of the match would carry: that of the result, which Matches pushes.
  [[nodiscard]] std::int64_t nextMsgid() const { return nextMsgid_; }

 private:
  using SeatIndex = std::size_t;

  struct Seat : Player {
    Group group = Group::Open;
    Playback playback;
    std::optional<Time> awaySince;
    int timeoutsInARow = 0;
    int ballsPotted = 0;
  };

  /// What is forgotten from one shot to the next.
  struct Turn {
    Time deadline = 0;
    /// The foul that gave the shooter the ball in hand.
    std::optional<Foul> foul;
    std::optional<int> calledBall;
    std::optional<int> calledPocket;
    std::bitset<protocol::kChalkKinds + 1> chalks;
    /// Where the watcher believes the cue ball is.
    physics::Point shownSpot;
  };

  /// A shot that has been judged while the clients still show it.
  struct RollingShot {
    Ruling ruling;
    Time verdictAt = 0;
  };

  [[nodiscard]] SeatIndex seatOf(UserId user) const;
  [[nodiscard]] Seat& watcher() { return seats_[1 - shooter_]; }
  [[nodiscard]] bool isTurnOf(Mover mover) const;
  [[nodiscard]] bool hasBallInHand() const { return isBreak_ || turn_.foul; }
  [[nodiscard]] Situation situation() const;
  void describeTable(SeatIndex viewer, protocol::MatchState& state) const;

  void checkShot(const protocol::Hit& hit) const;
  /// Every shot of the match, the computer's too, is played here.
  protocol::Hit shoot(protocol::Hit hit);
  void placeCueBall(physics::Point spot);
  /// The computer's turn runs on the clock from when its watcher is shown it, once its shot is chosen.
  void planComputerTurn(Time begins);
  /// A watcher who comes back sees the computer think again, though it still shoots within its turn.
  void restartComputerTurn(Time shown);
  void playComputerMoves(Time now);
  void showPlacement();
  void giveVerdict();
  void timeOut();
  void beginTurn(SeatIndex shooter, protocol::TurnDetail detail, std::optional<Foul> foul);
  void forfeit(SeatIndex loser);

  /// Returns when the seat's client will play the message.
  template <class Message>
  Time push(Seat& seat, const Message& message);
  /// For moves that are only for show, which a watcher who has fallen behind is spared.
  template <class Move>
  void relayIfKeepingUp(const Move& move);
  [[nodiscard]] bool watcherKeepsUp();

  MatchId id_;
  int club_;
  bool guided_;
  const Sessions& sessions_;
  const base::SteadyClock& clock_;
  std::array<Seat, 2> seats_;
  MatchTable table_;
  std::int64_t nextMsgid_ = 1;

  SeatIndex shooter_ = 0;
  bool isBreak_ = true;
  physics::BallMask offTableBeforeVisit_ = 0;
  Turn turn_;
  std::optional<RollingShot> rolling_;
  base::Random random_;
  Time computerTurnBegins_ = 0;
  std::int64_t computerTurns_ = 0;
  const ComputerScript* computerScript_ = nullptr;
  std::optional<Question> question_;
  std::vector<ComputerMove> computerMoves_;
  std::size_t nextComputerMove_ = 0;

  std::optional<SeatIndex> winner_;
  bool forfeited_ = false;
};

}  // namespace server
