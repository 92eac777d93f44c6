#pragma once

#include <functional>

#include "base/agent.h"
#include "game/screens/friends/friend_roster.h"
#include "game/screens/friends/search_panel.h"
#include "game/screens/friends/sliding_page.h"
#include "game/shell/routes/friends.h"

namespace rozu {

/// Lists the player's friends, to challenge or delete them, and leads to the ways of finding more.
class FriendsScreen {
 public:
  FriendsScreen(Client& client, base::Agent agent, routes::Friends route);

 private:
  void arrived();
  void setEditing(bool editing);
  void openSearch();
  void challenge(const protocol::PlayerRecord& player, std::function<void(int club)> onSent,
                 std::function<void()> onRefused) const;

  void invite() const;
  void offerFacebook() const;
  void login_facebook() const;

  Client& client_;
  base::Agent agent_;
  routes::Friends route_;
  kivo::Layout layout_;
  SlidingPage page_;
  FriendRoster roster_;
  SearchPanel search_;
};

}  // namespace rozu
