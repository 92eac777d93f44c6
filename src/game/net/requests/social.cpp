/*
 * Turns friend list calls and push message calls into protocol requests. Friend calls pass the
 * caller's callback along, while push calls take none, so their callers learn nothing of the
 * outcome.
 */
#include "game/net/requests/social.h"

#include <utility>

#include "protocol/messages/sns.h"

namespace rozu {

void FriendRequests::get_list(OnReply<protocol::FriendListReply> onReply) {
  session_.sendRequest(protocol::FriendGetList{}, std::move(onReply));
}

void FriendRequests::add(std::string userid, OnReply<> onReply) {
  session_.sendRequest(protocol::FriendAdd{std::move(userid)}, std::move(onReply));
}

void FriendRequests::remove(std::string userid, OnReply<> onReply) {
  session_.sendRequest(protocol::FriendDelete{std::move(userid)}, std::move(onReply));
}

void GcmRequests::bind(std::string token, std::string locale) {
  context_.session.sendRequest(protocol::SnsBindGcm{std::move(token), std::move(locale)});
}

void GcmRequests::rankup(std::optional<std::string> userid) {
  // The nickname is read from the shared record at the time of the call, so callers supply only
  // the target.
  context_.session.sendRequest(protocol::SnsPushRankup{std::move(userid), context_.userinfo.nickname});
}

void GcmRequests::beyond(std::optional<std::string> userid, int rank) {
  context_.session.sendRequest(protocol::SnsPushBeyond{std::move(userid), rank, context_.userinfo.nickname});
}

}  // namespace rozu
