#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/player_record.h"
#include "protocol/reply.h"

namespace protocol {

struct Login {
  /// The session id, for ConnResume.
  std::string sid;
  std::string uid;
  /// The account's credential, for UserRelogin.
  std::string authid;
  /// When the account was made, in seconds since 1970.
  std::int64_t newAccountTime = 0;
  PROTOCOL_FIELDS(sid, uid, authid, newAccountTime);
};
using LoginReply = ReplyWith<Login>;

/// Makes a new guest account and logs it in.
struct UserGuest {
  PROTOCOL_REQUEST("user.guest", LoginReply);
};

struct UserRelogin {
  std::optional<std::string> uid;
  std::optional<std::string> authid;
  PROTOCOL_REQUEST("user.relogin", LoginReply, uid, authid);
};

struct UserLoginFB {
  std::string token;
  PROTOCOL_REQUEST("user.loginFB", LoginReply, token);
};

/// Ties a Facebook account to this one; refused if it belongs to another.
struct UserBindFB {
  std::string token;
  PROTOCOL_REQUEST("user.bindFB", LoginReply, token);
};

/// The player's record with its running clocks as they stood when the server answered.
struct UserSnapshot : OwnRecord {
  /// Milliseconds of energy stored; the "energy" configuration says how many make a point.
  std::int64_t energy = 0;
  /// Milliseconds until free chips can be drawn.
  std::int64_t drawGoldTime = 0;
  PROTOCOL_EXTENDS(OwnRecord, energy, drawGoldTime);
};
using UserInfoReply = ReplyWith<UserSnapshot>;

struct UserGetInfo {
  PROTOCOL_REQUEST("user.get_info", UserInfoReply);
};

/// Trades experience for one level. Success is `ok`.
struct UserUpgrade {
  /// The level being left.
  int level = 0;
  PROTOCOL_REQUEST("user.upgrade", Reply, level);
};

/// Which outside accounts this one is bound to.
struct AccountInfo {
  bool FB = false;
  bool VELM = false;
  PROTOCOL_FIELDS(FB, VELM);
};
using AccountInfoReply = ReplyWith<AccountInfo>;

struct UserGetAccountInfo {
  PROTOCOL_REQUEST("user.getAccountInfo", AccountInfoReply);
};

struct UserChangeNickname {
  std::string name;
  PROTOCOL_REQUEST("user.changeNickname", Reply, name);
};

using PlayerReply = ReplyWith<PlayerRecord>;

struct UserGetFBUserInfo {
  std::string fbid;
  PROTOCOL_REQUEST("user.getFBUserInfo", PlayerReply, fbid);
};

struct UserGetFriendUserInfo {
  std::string userid;
  PROTOCOL_REQUEST("user.getFriendUserInfo", PlayerReply, userid);
};

/// The most records that one "user.getFriendsInfo" asks for.
inline constexpr std::size_t kRecordsPage = 50;

struct PlayerRecords {
  std::vector<PlayerRecord> data;
  PROTOCOL_FIELDS(data);
};
using PlayersReply = ReplyWith<PlayerRecords>;

/// The records of friends, a page at a time, by user id and by Facebook id; those who have no account are left out.
struct UserGetFriendsInfo {
  std::vector<std::string> userids;
  std::vector<std::string> fbids;
  PROTOCOL_REQUEST("user.getFriendsInfo", PlayersReply, userids, fbids);
};

/// A search's results come this many to a page, and this many at most over all its pages: a page that holds fewer is
/// its last, and one that starts at the depth is empty.
inline constexpr int kSearchPage = 10;
inline constexpr int kSearchDepth = 200;

struct SearchResults {
  std::vector<PlayerRecord> data;
  PROTOCOL_FIELDS(data);
};
using SearchReply = ReplyWith<SearchResults>;

struct UserSearchFriend {
  /// As nicknames are stored, so with "*" for the word Guest.
  std::string name;
  /// How many results the earlier pages held.
  int skip = 0;
  PROTOCOL_REQUEST("user.searchFriend", SearchReply, name, skip);
};

/// Asks whether a credential still stands. Success is `ok`.
struct UserIsLive {
  std::optional<std::string> authid;
  PROTOCOL_REQUEST("user.isLive", Reply, authid);
};

struct FacebookId {
  std::string fbid;
  PROTOCOL_FIELDS(fbid);
};
using FacebookIdReply = ReplyWith<FacebookId>;

struct UserFBId {
  std::string userid;
  PROTOCOL_REQUEST("user.FBId", FacebookIdReply, userid);
};

/// Marks a tutorial step done. Success is `ok`.
struct GuideFinish {
  int id = 0;
  PROTOCOL_REQUEST("guide.finish", Reply, id);
};

}  // namespace protocol
