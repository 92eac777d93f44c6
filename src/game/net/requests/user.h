#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/agent.h"
#include "game/net/requests/context.h"
#include "protocol/messages/user.h"

namespace rozu {

/// Logins, the player's record and other players' records.
class UserRequests {
 public:
  /// Gets the first level gained, or nothing.
  using OnLevelUp = std::function<void(std::optional<int> level)>;

  UserRequests(base::Agent parent, const RequestContext& context);

  void guest(OnReply<protocol::LoginReply> onReply);
  void FBLogin(std::string token, OnReply<protocol::LoginReply> onReply);
  /// Refreshes the record on success. The caller hands the reply to Session::_logined.
  void FBBind(std::string token, OnReply<protocol::LoginReply> onReply);
  /// Sends nothing: ends the session, fires `onLogout`, calls `done` and then empties the record.
  void logout(const std::function<void()>& done = {});

  /// Refreshes the record, fires `updateInfoEvent`, answers, and then claims the levels that are due. Joins a refresh
  /// that is under way. On an in-game screen it does nothing, and calls nobody, unless `active` is set.
  void get_info(OnReply<> onReply = {}, bool active = false, OnLevelUp onLevelUp = {});
  /// Claims the levels that the experience is good for, one request each.
  void upgrate(OnLevelUp onLevelUp = {});

  /// Answers at once from the last good reply, if there is one. Without `onReply` it always asks anew.
  void getAccountInfo(OnReply<protocol::AccountInfoReply> onReply = {});
  void changeName(std::string name, OnReply<> onReply);

  void getFBUserInfo(std::string fbid, OnReply<protocol::PlayerReply> onReply);
  void getFriendUserInfo(std::string userid, OnReply<protocol::PlayerReply> onReply);
  /// A page of up to protocol::kRecordsPage of them.
  void getFriendsInfo(protocol::UserGetFriendsInfo page, OnReply<protocol::PlayersReply> onReply);
  /// `name` is as the player typed it; `skip` counts the results of earlier pages.
  void searchFriend(std::string_view name, int skip, OnReply<protocol::SearchReply> onReply);
  void getFBId(std::string userid, OnReply<protocol::FacebookIdReply> onReply);
  /// Whether the stored guest credential still stands.
  void isLive(const OnReply<>& onLive, const OnReply<>& onDead);

  /// Outside accounts end their sessions on this.
  base::Signal<> onLogout;

 private:
  void refreshAnswered(protocol::JsonView fields);
  void takeRecord(protocol::JsonView fields, const protocol::UserSnapshot& snapshot);

  base::Agent parent_;
  const RequestContext& context_;
  /// Carries the record's clock and its refresh timers, from one logout to the next.
  base::ScopedAgent agent_;
  base::ScopedConnection clock_;
  base::ScopedConnection refreshTimer_;
  WaitingList<const protocol::Reply&> refreshing_;
  WaitingList<std::optional<int>> awaitingLevel_;
  std::optional<protocol::AccountInfoReply> accountInfo_;
};

}  // namespace rozu
