#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/agent.h"
#include "base/wall_clock.h"
#include "game/net/on_reply.h"
#include "game/net/waiting_list.h"
#include "game/services/facebook/graph.h"
#include "game/services/friend_records.h"
#include "protocol/player_record.h"

namespace rozu {

class Facebook;
class Network;

/// A friend, or the player in the ranking. A Facebook friend starts with only `fbid` and `name`.
struct Friend : protocol::PlayerRecord {
  /// Present once the game record has been fetched.
  std::optional<std::string> userid;
  /// The endless scores of this week and the last.
  int score = 0;
  int lastscore = 0;
  /// The place in the ranking, counted from 1.
  int index = 0;
};

/// An entry keeps its identity when its record arrives, and may be held after the list has dropped it.
using FriendPtr = std::shared_ptr<Friend>;

/// The player's own ranking data.
struct OwnRanking {
  /// The Facebook name, or the record's name when Facebook would not tell.
  std::string name = "自己";
  std::string fbid;
  std::string nickname;
  int level = 1;
  int score = 0;
  /// The player's entry in `installed`; null while there is no ranking.
  FriendPtr rankPoint;
  /// The place that a new score reaches. The endless game sets it for the overtaking screen.
  std::optional<int> rank;
};

/// Every list of friends that the game knows. All of it is forgotten when the account changes.
class FriendList {
 public:
  using Failure = std::optional<protocol::Error>;
  /// Gets a failure and null, or the entry.
  using OnFriend = std::function<void(const Failure&, const FriendPtr&)>;

  FriendList(const base::Agent& parent, Network& network, Facebook& bridge, const base::WallClock& clock);
  FriendList(const FriendList&) = delete;
  FriendList& operator=(const FriendList&) = delete;

  OwnRanking me;
  /// The endless ranking: the Facebook friends who have the game, and the player.
  std::vector<FriendPtr> installed;
  /// The Facebook friends without the game. Filled together with the ranking.
  std::vector<graph::Person> invite;
  /// The Facebook friends who have the game, by Facebook id.
  std::map<std::string, FriendPtr> facebook;
  /// The game friends, by user id.
  std::map<std::string, FriendPtr> trevlo;

  /// Fetches the ranking and sorts it, highest first. The records come a page at a time, so a long list takes a while.
  /// For half an hour after a success it only sorts, and answers at once. Joins a fetch that is under way.
  void updateFriendList(OnDone done) { updateRanking(&Friend::score, std::move(done)); }
  void updateFriendListLastWeek(OnDone done) { updateRanking(&Friend::lastscore, std::move(done)); }
  /// Raises the player's endless score here and in the player's record, without sorting. Sends nothing.
  void uploadScore(int score);

  /// Fills `facebook` anew, with entries that are not fetched yet.
  void updateFBFriendList(OnDone done);
  /// Adds the ids that the server lists to `trevlo`.
  void updateTrevloFriendList(OnDone done);
  /// These fetch a listed friend's record, once; after that they answer at once.
  void updateFBFriendInfo(const std::string& fbid, OnFriend onFriend);
  void updateTrevloFriendInfo(const std::string& userid, OnFriend onFriend);

  /// Null for a stranger.
  [[nodiscard]] FriendPtr isTrevloFriend(const std::string& userid) const;
  [[nodiscard]] FriendPtr isFacebookFriend(const std::string& fbid) const;

  /// Also fetches the record. When only that fails, the friend is listed all the same.
  void addTrevloFriend(const std::string& userid, OnFriend onFriend);
  void removeTrevloFriend(const std::string& userid, OnDone done);

 private:
  void reset();
  void updateRanking(int Friend::*key, OnDone done);
  void fetchRanking();
  void fillRanking(const std::vector<graph::Person>& friends);
  void fillOwnEntry(const FriendPtr& entry, const graph::PersonReply& profile);
  void sortRanking(int Friend::*key);
  void list(const std::string& userid);
  /// Answers with `entry`, after its record has come if that is still missing.
  void complete(const FriendPtr& entry, FriendRecords::Key key, const std::string& id, const OnFriend& onFriend);

  base::ScopedAgent agent_;
  /// Ends with the account, so that late answers cannot fill the next one's lists.
  base::Agent accountAgent_;
  Network& network_;
  Facebook& bridge_;
  const base::WallClock& clock_;
  std::string uid_;
  std::optional<double> rankedAt_;
  WaitingList<const Failure&> ranking_;
  /// Every friend's record comes through here, by the page.
  FriendRecords records_;
};

}  // namespace rozu
