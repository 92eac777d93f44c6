/*
 * Sends match requests through the session, adding the stored match id where they concern the
 * running match. Requests that can be granted a match go through `requestMatch`, which checks the
 * reply, stores its id and announces a new match. Moves on the table go through `sendMove`, some
 * with a filter that passes on only an `Ok`.
 */
#include "game/net/requests/play.h"

#include <concepts>
#include <utility>

namespace rozu {

namespace {

// An empty callback has to stay empty, because a wrapper around it would throw when called. Any
// result but `Ok` is swallowed, so a caller that must react to a refusal needs an unfiltered
// request.
OnReply<> onlyIfOk(OnReply<> onOk) {
  if (!onOk) return {};
  return [onOk = std::move(onOk)](const protocol::Reply& reply) {
    if (reply.result == protocol::MoveResult::Ok) onOk(reply);
  };
}

}  // namespace

template <class Request>
void PlayRequests::requestMatch(Request request, OnMatch onReply, RequestWay way) {
  session_.sendRequest(
      std::move(request),
      [this, onReply = std::move(onReply)](protocol::MatchReply reply) {
        // The reply is taken by value so that it can be changed here: an invalid one gets
        // `kUnusableReply`, and callers need to test only `err`.
        if (!reply.err && !reply.isValid()) reply.err = protocol::kUnusableReply;
        if (!reply.err) {
          // Stored before the signal and the callback, so that both already find the new id in
          // `serverid()`. A reply without an id keeps the former one.
          if (reply.serverid) serverid_ = reply.serverid;
          // A reline continues the same match. Announcing it would make `Pushes` clear moves and
          // rematch actions that still belong to that match.
          if constexpr (!std::same_as<Request, protocol::PlayReline>) onMatchStart();
        }
        notify(onReply, reply);
      },
      way);
}

// Until a match has been granted, `serverid_` is empty, and the request is built with that empty
// value.
template <class Move, class Answer>
void PlayRequests::sendMove(const Move& move, OnReply<Answer> onReply) {
  session_.sendRequest(protocol::MoveRequest<Move>{move, serverid_}, std::move(onReply));
}

void PlayRequests::apply(int club, bool withRaduzu, OnMatch onReply) {
  requestMatch(protocol::PlayApply{club, withRaduzu}, std::move(onReply));
}

void PlayRequests::cancelApply(int club) { session_.sendRequest(protocol::PlayCancelApply{club}); }

void PlayRequests::reapply(OnMatch onReply, bool isAI) {
  requestMatch(protocol::PlayReapply{serverid_, isAI}, std::move(onReply));
}

void PlayRequests::cancel() { session_.sendRequest(protocol::PlayCancel{serverid_}); }

void PlayRequests::acceptFriendGame(const protocol::FriendGameApply& challenge, OnMatch onReply) {
  requestMatch(protocol::PlayAcceptFriendGame{challenge.clubId, challenge.userid}, std::move(onReply));
}

// The second round brings its own `serverid`, which is sent instead of `serverid_`: that one still
// names an earlier match until the reply replaces it.
void PlayRequests::acceptFriendGame2(const protocol::FriendGameApply2& challenge, OnMatch onReply) {
  requestMatch(protocol::PlayAcceptFriendGame2{challenge.gameid, challenge.userid, challenge.serverid},
               std::move(onReply));
}

void PlayRequests::endFriendGame() { session_.sendRequest(protocol::PlayCancelFriendGame{}); }

void PlayRequests::applyWithFriend(std::string userid, int clubId, OnReply<> onReply) {
  session_.sendRequest(protocol::PlayApplyWithFriend{std::move(userid), clubId}, std::move(onReply));
}

void PlayRequests::rejectFriendGame(const protocol::FriendGameApply& challenge, OnReply<> onReply) {
  session_.sendRequest(protocol::PlayRejectFriendGame{challenge.clubId, challenge.userid}, std::move(onReply));
}

void PlayRequests::rejectFriendGame2(const protocol::FriendGameApply2& challenge, OnReply<> onReply) {
  session_.sendRequest(protocol::PlayRejectFriendGame2{challenge.gameid, challenge.serverid}, std::move(onReply));
}

void PlayRequests::reline(OnMatch onReply, Patience patience) {
  requestMatch(protocol::PlayReline{serverid_}, std::move(onReply), {.step = true, .patience = patience});
}

void PlayRequests::give_up(OnReply<> onReply) {
  session_.sendRequest(protocol::PlayGiveUp{serverid_}, std::move(onReply));
}

// Passed on unfiltered, so that the caller also hears a `Fail`.
void PlayRequests::hit(const protocol::Hit& shot, OnReply<protocol::HitReply> onReply) {
  sendMove(shot, std::move(onReply));
}

void PlayRequests::selectHole(int id, OnReply<> onReply) { sendMove(protocol::SelectHole{id}, std::move(onReply)); }

void PlayRequests::selectBall(int id, OnReply<> onReply) { sendMove(protocol::SelectBall{id}, std::move(onReply)); }

void PlayRequests::use_skill(int id, OnReply<> onReply) { sendMove(protocol::UseSkill{id}, std::move(onReply)); }

void PlayRequests::free_ball(protocol::FreeBall spot, OnReply<> onReply) { sendMove(spot, std::move(onReply)); }

void PlayRequests::tech_ball(protocol::TechBall spin, OnReply<> onOk) { sendMove(spin, onlyIfOk(std::move(onOk))); }

void PlayRequests::move_subline(protocol::MoveSubline aim, OnReply<> onOk) { sendMove(aim, onlyIfOk(std::move(onOk))); }

void PlayRequests::talk(int id, OnReply<> onOk) { sendMove(protocol::Talk{id}, onlyIfOk(std::move(onOk))); }

void PlayRequests::finish(OnReply<> onOk) {
  session_.sendRequest(protocol::PlayFinish{serverid_}, onlyIfOk(std::move(onOk)));
}

// Like `get_video`, this goes out without a match id.
void PlayRequests::getClubOnlineCount(OnReply<protocol::OnlineCountReply> onReply) {
  session_.sendRequest(protocol::PlayGetClubOnlineCount{}, std::move(onReply));
}

void PlayRequests::get_video(OnReply<protocol::RecordedMatchReply> onReply) {
  session_.sendRequest(protocol::PlayGetVideo{}, std::move(onReply));
}

}  // namespace rozu
