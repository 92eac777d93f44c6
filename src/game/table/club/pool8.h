#pragma once

#include <functional>
#include <optional>

#include "game/net/attached_match.h"
#include "game/table/club/opponent_replay.h"
#include "game/table/club/resynchroniser.h"
#include "game/table/rozu.h"

namespace rozu {

class PlayRequests;

/// What the club match tells its screen, besides `TableEvents`.
struct MatchEvents {
  using Callback = std::function<void()>;

  /// (who shoots, seconds left). Without a time the turn is a whole one.
  base::Signal<int, std::optional<base::Seconds>> turn;
  /// This player has been given that group.
  base::Signal<int> select;
  /// A state of the server's is about to replace the table, and has done so.
  base::Signal<const protocol::MatchState&> judging;
  base::Signal<> updateColor;

  /// A shot of either player starts.
  base::Signal<> clearSelectHole;
  /// The shooter's call stands.
  base::Signal<> closeSelectBall;
  base::Signal<> closeSelectHole;

  /// The opponent's spin, in pixels of the disc.
  base::Signal<kivo::Vec2> otherSpin;
  /// The opponent's chalk and phrase.
  base::Signal<int> useSkill;
  base::Signal<int> talk;

  base::Signal<int> gameTip;
  /// (tip, what runs when it has ended). The callback may be empty.
  base::Signal<int, Callback> gameLockTip;
  /// The server no longer knows the match.
  base::Signal<> offline;
  /// The server has ended the match without a result, and returned the stakes.
  base::Signal<> stakesReturned;
  /// The server could not say how the match stands, so this table is left.
  base::Signal<> unreachable;
  /// The table waits for the server's state, which `isAwaitingServer` tells the end of.
  base::Signal<> connecting;
  base::Signal<Callback> leaveGame;
};

/// The club match: eight-ball against another player or the computer. It judges nothing. This player's moves go to the
/// server, and the opponent's come back through the move queue with the referee's verdicts.
class Pool8 final : public Rozu, public AttachedMatch {
 public:
  explicit Pool8(const TableSetting& setting);

  MatchEvents matchEv;

  void startGame(const protocol::MatchRecord& match);

  [[nodiscard]] const protocol::MatchRecord& gamedata() const { return gamedata_; }
  [[nodiscard]] GameStatus status() const override { return status_; }
  [[nodiscard]] int current() const override { return current_; }
  /// This player's group.
  [[nodiscard]] int color() const { return color_; }
  /// By the server's last word, which runs behind the table during a shot.
  [[nodiscard]] bool ball_live(int number) const { return !physics::contains(offTable_, number); }
  /// From a lost link or a refused shot until the server's state is back on the table.
  [[nodiscard]] bool isResynchronising() const { return resync_.isUnderway(); }
  /// Until the server's state has come, or the match has ended.
  [[nodiscard]] bool isAwaitingServer() const { return !over_ && resync_.awaitsAnswer(); }

  // This player's turn. Out of turn these do nothing.

  [[nodiscard]] bool acceptsAim() const override;
  void rotationSubline(double rotation) override;
  void dragSubline(TablePoint step) override;
  /// Refreshes the aim and sends it, as a tap does.
  void upSubline();
  void techBall(kivo::Vec2 dot) override;
  void freeBall(StagePoint finger) override;
  void DropFreeBall(StagePoint finger) override;
  void hit(double power) override;

  /// A call stands once the server has accepted it. Pockets count from 0.
  void selectBall(int number);
  void selectHole(int pocket);
  [[nodiscard]] std::optional<int> selectBallIndex() const { return selectBallIndex_; }
  [[nodiscard]] std::optional<int> selectHoleIndex() const { return selectHoleIndex_; }

  /// Puts chalk 1 to 3 in force for the rest of the turn.
  void applyChalk(int id);
  [[nodiscard]] bool holdsChalk(int id) const;

  /// For the shooter, whoever that is.
  [[nodiscard]] bool sight(int number) const override;
  /// Leaves the hand on a ball that may still be moved.
  void lock() override;

  // The move queue

  void otherHit(const protocol::Hit& shot) override;
  void otherFreeBall(protocol::FreeBall spot) override;
  void otherTechBall(protocol::TechBall spin) override;
  void otherDragSubline(protocol::MoveSubline aim) override;
  void otherUseSkill(int id) override;
  void otherSelectBall(int id) override { noteBallCall(id); }
  void otherSelectHole(int id) override { notePocketCall(id - 1); }
  void talk(int id) override { matchEv.talk(id); }

  void updateGame(const protocol::MatchState& state) override;
  void turn(int player) override { turn(player, std::nullopt); }
  void foul(std::optional<int> tipId) override;
  void select(int color) override { matchEv.select(color); }
  void win() override;
  void lose() override;

  void gameTip(int tipId) override { matchEv.gameTip(tipId); }
  void gameLockTip(int tipId) override { matchEv.gameLockTip(tipId, {}); }
  void reLine() override;
  void leaveGame(std::function<void()> left) override { matchEv.leaveGame(std::move(left)); }

 private:
  void hit_end(const physics::ShotResult& /*shot*/) override { status_ = GameStatus::Wait; }

  void restart(const protocol::MatchRecord& match);
  void announceReturn(const protocol::MatchRecord& match, MatchEvents::Callback apply);
  void setTable(const protocol::MatchState& state);
  void turn(int player, std::optional<base::Seconds> time);
  void noteBallCall(int number);
  void notePocketCall(int pocket);
  void beginShot();
  void strike(const protocol::Hit& shot);
  /// The referee varies a break a little, so the table strikes it as the answer gives it: once the stroke's delay has
  /// passed, or when the answer comes after that.
  void breakRack(const protocol::Hit& shot);
  void strikeBreakOnceReady();
  void relineIfRefused(const protocol::Reply& reply);
  void settleOpponentsBall(physics::Point spot);
  void sendAim();
  void sendCueBall();
  /// Sends where the dragged cue ball lies now, unless a placement is awaited, the pause after the last one runs, or
  /// the server has that spot already.
  void offerPlacement();
  void sendPlacement();
  /// False when the match was over already.
  bool finish();
  [[nodiscard]] PlayRequests& requests() const;

  protocol::MatchRecord gamedata_;
  GameStatus status_ = GameStatus::Operate;
  int current_ = protocol::kThisPlayer;
  int color_ = protocol::kOpenTable;
  physics::BallMask offTable_ = 0;
  std::optional<int> selectBallIndex_;
  std::optional<int> selectHoleIndex_;
  bool over_ = false;

  /// While one of these timers runs, a drag sends nothing.
  base::ScopedConnection dragLock_;
  base::ScopedConnection freeBallLock_;
  /// The cue ball in hand travels one placement at a time: the latest spot goes once the last has been answered
  /// and its pause is over, and the final one when the finger lifts.
  bool placingByHand_ = false;
  bool placementAwaited_ = false;
  std::optional<physics::Point> placementSent_;
  base::ScopedConnection pendingStroke_;
  struct AwaitedBreak {
    bool due = false;
    std::optional<protocol::Hit> played;
  };
  std::optional<AwaitedBreak> awaitedBreak_;
  OpponentReplay replay_;
  Resynchroniser resync_;
};

}  // namespace rozu
