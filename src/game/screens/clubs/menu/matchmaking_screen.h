#pragma once

#include <functional>
#include <string_view>

#include "base/agent.h"
#include "game/net/pushes.h"
#include "game/screens/clubs/menu/matchmaking_view.h"
#include "game/shell/routes/clubs.h"

namespace rozu {

struct Client;

/// Stands before every club match, on one of three roads: it looks for an opponent, accepts a friend's challenge, or
/// shows the last result and offers the rematch.
class MatchmakingScreen {
 public:
  MatchmakingScreen(Client& client, base::Agent agent, routes::Matchmaking route);
  MatchmakingScreen(const MatchmakingScreen&) = delete;
  MatchmakingScreen& operator=(const MatchmakingScreen&) = delete;

 private:
  enum class RPSTATE {
    /// Coming in.
    WAIT,
    /// The faces roll, and nothing has been sent yet.
    ROUND,
    /// A request for a match awaits its reply.
    APPLY,
    /// It has been withdrawn, though its reply may still bring a match.
    CANCEL,
    /// On the way out.
    END,
    /// The result shows, and waits for READY or back.
    WAIT_REPLAY,
  };
  using MatchReply = protocol::ReplyWith<protocol::MatchRecord>;

  void search();
  void apply();
  void opponentFound(protocol::MatchRecord record);

  void acceptChallenge();

  void showResult();
  void listenToOpponent();
  void cancelReplay();
  void ready();
  void reapply(bool afterExchange);
  void giveCue();

  void letGo(Pushes::Release& release);
  void handOver(const MatchReply& reply);
  void giveUpUnseen(const std::function<void()>& then);

  void goLive(RPSTATE state);
  void goBack();
  void cancelRequest() const;
  void startMatch(protocol::MatchRecord record);
  void leave();
  void returnToLobby(int club) const;
  void windDown();

  [[nodiscard]] bool inTutorial() const;
  void report(std::string_view category, std::string_view action) const;

  Client& client_;
  base::Agent agent_;
  routes::Matchmaking route_;
  int clubIndex_;
  MatchmakingView view_;
  kivo::Layout layout_;
  RPSTATE state_ = RPSTATE::WAIT;
  /// Carries whatever waits for an opponent: listeners, timers and sounds. It ends on every way out.
  base::Agent waiting_;
  bool opponentLeft_ = false;
  /// The server has granted a match, which goes to its table once the card has turned.
  bool granted_ = false;
  /// Runs once the withdrawn request has been answered: a challenge has been taken.
  std::function<void()> released_;
};

}  // namespace rozu
