#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/messages/play.h"
#include "protocol/reply.h"

namespace protocol {

struct FriendIds {
  std::vector<std::string> friend_;
  PROTOCOL_FIELDS(friend_);
};
using FriendListReply = ReplyWith<FriendIds>;

struct FriendGetList {
  PROTOCOL_REQUEST("friend.get_list", FriendListReply);
};

/// Success is `ok`.
struct FriendAdd {
  std::string userid;
  PROTOCOL_REQUEST("friend.add", Reply, userid);
};

struct FriendDelete {
  std::string userid;
  PROTOCOL_REQUEST("friend.delete", Reply, userid);
};

// A challenge takes two rounds. The friend is asked first; while that acceptance is held, the challenger is
// asked to come to the table. `userid` is always the other player.

struct PlayApplyWithFriend {
  std::string userid;
  int clubId = 1;
  PROTOCOL_REQUEST("play.applyWithFriend", Reply, userid, clubId);
};

/// Pushed to the friend.
struct FriendGameApply {
  std::string userid;
  int clubId = 1;
  PROTOCOL_MESSAGE("play.friendGameApply", userid, clubId);
};

struct PlayAcceptFriendGame {
  int clubId = 1;
  std::string userid;
  PROTOCOL_REQUEST("play.acceptFriendGame", MatchReply, clubId, userid);
};

struct PlayRejectFriendGame {
  int clubId = 1;
  std::string userid;
  PROTOCOL_REQUEST("play.rejectFriendGame", Reply, clubId, userid);
};

/// Pushed to the challenger once the friend has accepted.
struct FriendGameApply2 {
  std::string userid;
  std::string gameid;
  std::string serverid;
  int clubId = 1;
  PROTOCOL_MESSAGE("play.friendGameApply2", userid, gameid, serverid, clubId);
};

struct PlayAcceptFriendGame2 {
  std::string gameid;
  std::string userid;
  std::string serverid;
  PROTOCOL_REQUEST("play.acceptFriendGame2", MatchReply, gameid, userid, serverid);
};

struct PlayRejectFriendGame2 {
  std::string gameid;
  std::string serverid;
  PROTOCOL_REQUEST("play.rejectFriendGame2", Reply, gameid, serverid);
};

/// Withdraws a held acceptance.
struct PlayCancelFriendGame {
  PROTOCOL_REQUEST("play.cancelFriendGame", Reply);
};

/// Pushed to the challenger when the friend declines.
struct FriendGameRejected {
  PROTOCOL_MESSAGE("play.friendGameRejected");
};

}  // namespace protocol
