#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>

#include "base/agent.h"
#include "game/screens/friends/country_flags.h"
#include "game/screens/friends/friend_row.h"

namespace rozu {

/// The list of the friends screen: the game friends, then the Facebook friends who play.
class FriendRoster {
 public:
  /// Has the player challenge somebody, and is told the club if a challenge goes out, and then if the server refuses
  /// it.
  using Challenge = std::function<void(const protocol::PlayerRecord&, std::function<void(int club)> onSent,
                                       std::function<void()> onRefused)>;

  FriendRoster(Client& client, base::Agent agent, kivo::Layout page, Challenge challenge);

  /// Fetches both groups and makes their rows, one a frame. `onUnbound` runs for an account without Facebook.
  void build(std::function<void()> onUnbound);
  /// Appends a player who has just become a game friend, unless there is such a row already.
  void append(const protocol::PlayerRecord& player);

  /// Swaps CHALLENGE for DELETE, or back, on the rows that there are now.
  void setEditing(bool editing);
  void setScrollable(bool scrollable) const;

 private:
  enum class Group { Game, Facebook };
  struct Entry {
    Group group;
    /// The user id of a game friend, the Facebook id of a Facebook friend.
    std::string id;
  };

  void fetchFacebookGroup(const std::function<void()>& onUnbound, const std::function<void(bool fetched)>& done) const;
  void makeNextRow();
  void loadGameFriend(const std::string& userid);
  void loadFacebookFriend(const std::string& fbid);
  void fill(const FriendRow& row, const protocol::PlayerRecord& player, Group group);
  /// DELETE, and CHALLENGE unless there is nobody to send it to.
  void offerButtons(const FriendRow& row, const std::string& userid, Group group,
                    const protocol::PlayerRecord* challengee);
  void showIfEmpty() const;

  void challenge(const FriendRow& row, const protocol::PlayerRecord& player) const;
  void remove(const FriendRow& row, const std::string& userid, Group group);

  Client& client_;
  base::Agent agent_;
  kivo::Layout page_;
  Challenge challenge_;
  CountryFlags flags_;
  kivo::ScrollList& list_;
  /// Those whose rows are still to be made.
  std::deque<Entry> waiting_;
  /// The user ids of the game friends who have a row.
  std::set<std::string> listed_;
  base::Connection spinning_;
  bool editing_ = false;
};

}  // namespace rozu
