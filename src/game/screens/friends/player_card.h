#pragma once

#include <string_view>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/routes/friends.h"

namespace rozu {

struct Client;

/// One player's statistics: the player's own from the top bar, with the ways to a new name and face, or either
/// player's from a match, with the offer to make the opponent a friend.
class PlayerCard {
 public:
  PlayerCard(Client& client, base::Agent agent, routes::PlayerCard route);

 private:
  struct Figure;

  [[nodiscard]] bool isOwn() const;
  [[nodiscard]] bool isFriend() const;

  void opened();
  void fetchRecord();
  void refresh();
  void showFigures();
  void showFigure(const Figure& figure, bool countUp) const;
  void offerFriendship(bool offered) const;

  void addFriend() const;
  void changeName();
  void changeFace() const;
  void close();

  Client& client_;
  base::Agent agent_;
  routes::PlayerCard route_;
  protocol::PlayerRecord player_;
  kivo::Layout layout_;
  kivo::Action motion_;
  /// Carries the figures that are counting up.
  base::ScopedAgent counting_;
  bool refreshedBefore_ = false;
  base::Connection listening_;
};

}  // namespace rozu
