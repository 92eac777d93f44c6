/*
 * Declares thin senders for the friend list and for push messages, which hold no state of their
 * own beyond a reference to the session or the request context.
 */
#pragma once

#include <optional>
#include <string>

#include "game/net/requests/context.h"
#include "protocol/messages/friends.h"

namespace rozu {

/// The list of game friends.
class FriendRequests {
 public:
  explicit FriendRequests(Session& session) : session_(session) {}

  void get_list(OnReply<protocol::FriendListReply> onReply);
  void add(std::string userid, OnReply<> onReply);
  void remove(std::string userid, OnReply<> onReply);

 private:
  Session& session_;
};

/// Push messages to this device and to friends'.
class GcmRequests {
 public:
  explicit GcmRequests(const RequestContext& context) : context_(context) {}

  void bind(std::string token, std::string locale);
  void rankup(std::optional<std::string> userid);
  void beyond(std::optional<std::string> userid, int rank);

 private:
  // Kept by reference, so the context must outlive this object. The nickname sent with a push is
  // read through it.
  const RequestContext& context_;
};

}  // namespace rozu
