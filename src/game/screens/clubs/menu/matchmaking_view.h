#pragma once

#include <functional>

#include "base/agent.h"
#include "engine/host/sprite.h"
#include "engine/ui/layout/layout.h"

namespace protocol {
struct PlayerRecord;
}

namespace rozu {

struct Client;

/// Two players face to face before a club's skyline: the search for the opponent, the result, and the way out.
class MatchmakingView {
 public:
  using Callback = std::function<void()>;

  /// Shows the club and the player. The stage is locked once.
  MatchmakingView(Client& client, const base::Agent& agent, int club);
  MatchmakingView(const MatchmakingView&) = delete;
  MatchmakingView& operator=(const MatchmakingView&) = delete;

  [[nodiscard]] const kivo::Layout& layout() const { return layout_; }

  /// Starts the roll of faces, and slams the two panels together.
  void startSearch(Callback onCollided);
  /// Rolls once through all the faces before `onRolled`, and then on.
  void rollOnce(Callback onRolled) const;
  void stopRoll() const { roll_.remove(); }

  /// Puts everything at once where `startSearch` leaves it.
  void standFaceToFace() const;
  void showOpponent(const protocol::PlayerRecord& opponent) const;
  void showResult(bool won) const;
  void showRematchWish();

  /// Turns the bottom card over to the prize.
  void flipCard(Callback then) const;
  void slideAway(Callback then) const;

 private:
  void showClub() const;
  void showPlayer(int side, const protocol::PlayerRecord& player) const;
  void collide(Callback then) const;

  Client& client_;
  base::Agent agent_;
  int club_;
  kivo::Layout layout_;
  kivo::NodeWith<kivo::Sprite> roll_;
  kivo::Action lamps_;
};

}  // namespace rozu
