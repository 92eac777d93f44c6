/*
 * Handles logins and keeps the player's record fresh. `get_info` gathers callers in waiting lists
 * and sends one request; `refreshAnswered` then stores the record, starts its clock and the timer
 * of the next refresh, answers the callers and lets `upgrate` claim levels. The record itself
 * lives in the shared context, so other request classes change the same object. Logging out
 * empties it and replaces the agent that drives its clock and timer.
 */
#include "game/net/requests/user.h"

#include <tuple>
#include <utility>

#include "game/shell/configurations.h"
#include "game/shell/debug_switches.h"
#include "game/shell/locale.h"
#include "game/shell/record.h"

namespace rozu {

namespace {

constexpr base::Seconds kRefreshPeriod = 600;

}  // namespace

UserRequests::UserRequests(base::Agent parent, const RequestContext& context)
    : parent_(std::move(parent)), context_(context), agent_(parent_.child()) {
  // Otherwise the refresh of the next login would join one that never ends.
  parent_.listen(context_.session.onAbandon, [this] {
    refreshing_.clear();
    awaitingLevel_.clear();
  });
  // The replies that the old connection lost may have been for requests that the server did serve, and pushes may
  // have been lost with them, so the record is fetched again rather than left to its next refresh.
  parent_.listen(context_.session.onConnect, [this] {
    // Before the first login there is no record to bring up to date.
    if (context_.userinfo.loaded()) get_info();
  });
}

void UserRequests::guest(OnReply<protocol::LoginReply> onReply) {
  context_.session.logIn(protocol::UserGuest{}, /*isGuest=*/true, std::move(onReply));
}

void UserRequests::FBLogin(std::string token, OnReply<protocol::LoginReply> onReply) {
  context_.session.logIn(protocol::UserLoginFB{std::move(token)}, /*isGuest=*/false, std::move(onReply));
}

void UserRequests::FBBind(std::string token, OnReply<protocol::LoginReply> onReply) {
  context_.session.sendRequest(protocol::UserBindFB{std::move(token)},
                               [this, onReply = std::move(onReply)](const protocol::LoginReply& reply) {
                                 if (!reply.err) {
                                   accountInfo_.reset();  // It still says that the account is not bound.
                                   // The cached account answer is dropped first, so that nobody
                                   // who asks during this refresh is served the old one.
                                   get_info();
                                 }
                                 notify(onReply, reply);
                               });
}

void UserRequests::logout(const std::function<void()>& done) {
  context_.session.logout();
  // `onLogout` and `done` run while the record is still filled, so their handlers can read who is
  // leaving.
  onLogout();
  notify(done);
  context_.userinfo = {};
  accountInfo_.reset();
  // Replacing the agent ends the frame clock and the refresh timer, so neither goes on working for
  // a player who has left.
  agent_ = parent_.child();
}

void UserRequests::get_info(OnReply<> onReply, bool active, OnLevelUp onLevelUp) {
  if (!active && context_.environment.screens.inGame()) return;
  // Joined before the check below, because a caller that finds a refresh under way returns there
  // and would otherwise never hear of its level. The result is ignored, as only `refreshing_`
  // decides who sends.
  std::ignore = awaitingLevel_.join(std::move(onLevelUp));
  if (!refreshing_.join(std::move(onReply))) return;
  context_.session.sendForFields(protocol::UserGetInfo{},
                                 [this](protocol::JsonView fields) { refreshAnswered(fields); });
}

void UserRequests::refreshAnswered(protocol::JsonView fields) {
  // Both lists are emptied before anybody is called, so a callback that calls `get_info` again
  // starts a new refresh instead of joining the one that is just ending.
  auto callers = refreshing_.take();
  auto awaitingLevel = awaitingLevel_.take();
  auto reply = protocol::unpackReply<protocol::UserInfoReply>(fields);
  // A reply without an id is treated as a failure. Let through, it would look like another
  // player's to `takeRecord`, which would wipe the record.
  if (!reply.err && reply._id.empty()) reply.err = protocol::kUnusableReply;
  if (reply.err) {
    callers.answer(reply);
    awaitingLevel.answer(std::nullopt);
    return;
  }

  // Called without a callback, this goes past the cache, so each good refresh renews the account
  // answer too.
  getAccountInfo();
  takeRecord(fields, reply);
  // Assigning over the old connection leaves one clock running, so the record advances by one step
  // a frame however often it is refreshed.
  clock_ = agent_.onFrame([this](base::Seconds, base::Seconds step) { context_.userinfo.advance(step); });
  // One timer at a time, however many refreshes and reconnects there are.
  refreshTimer_ = agent_.setTimeout(kRefreshPeriod, [this] { get_info(); });

  context_.updateInfoEvent();
  callers.answer(reply);
  // Comes last, as it judges by the level and experience just stored. One claim answers all who
  // waited for a level.
  upgrate([awaitingLevel](std::optional<int> level) mutable { awaitingLevel.answer(level); });
}

void UserRequests::takeRecord(protocol::JsonView fields, const protocol::UserSnapshot& snapshot) {
  UserInfo& userinfo = context_.userinfo;
  // Switching to a Facebook account does not pass through logout, and must not inherit anything either.
  if (userinfo.userid != snapshot._id) userinfo = {};
  // Decodes straight into the live record. The fields set below need converting or come from the
  // snapshot instead.
  protocol::decode<protocol::OwnRecord>(fields, userinfo);
  userinfo.userid = snapshot._id;
  userinfo.achievement = snapshot.achievement;
  userinfo.setEnergy(snapshot.energy, context_.environment.configs.energy());
  // Milliseconds become seconds with the fraction kept: 1500 is stored as 1.5.
  userinfo.drawGoldTime = static_cast<double>(snapshot.drawGoldTime) / 1000;
}

// Claims one level per request and calls itself after each success until the experience falls
// short. If levels 3 and 4 need 100 and 150, a player at level 3 with 270 goes to level 4 with 170
// left, then to level 5 with 20 left. The caller is told 4, the first level gained, since the
// later calls carry no callback.
void UserRequests::upgrate(OnLevelUp onLevelUp) {
  const int level = context_.userinfo.level;
  const std::int64_t need = context_.environment.configs.exp().need(level);
  if (level >= protocol::kMaxLevel || context_.userinfo.exp < need) {
    notify(onLevelUp, std::nullopt);
    return;
  }
  const auto answered = [this, level, need, onLevelUp = std::move(onLevelUp)](const protocol::Reply& reply) {
    if (!reply.ok) {
      notify(onLevelUp, std::nullopt);
      return;
    }
    // The experience is spent only once the server has agreed, and by the amount that was looked
    // up when the request was sent.
    context_.userinfo.exp -= need;
    context_.userinfo.level = level + 1;
    context_.updateInfoEvent();
    upgrate();
    notify(onLevelUp, level + 1);
  };
  context_.session.sendRequest(protocol::UserUpgrade{level}, answered);
}

void UserRequests::getAccountInfo(OnReply<protocol::AccountInfoReply> onReply) {
  // A cached answer reaches the callback before this method returns, so callers must be ready for
  // it by then.
  if (onReply && accountInfo_) {
    onReply(protocol::AccountInfoReply(*accountInfo_));  // A copy, as the caller may log out.
    return;
  }
  context_.session.sendRequest(protocol::UserGetAccountInfo{},
                               [this, onReply = std::move(onReply)](const protocol::AccountInfoReply& reply) {
                                 // A failed request also drops an earlier good answer, so the next
                                 // caller asks the server again.
                                 accountInfo_ = reply.err ? std::nullopt : std::optional(reply);
                                 notify(onReply, reply);
                               });
}

void UserRequests::changeName(std::string name, OnReply<> onReply) {
  context_.session.sendRequest(protocol::UserChangeNickname{std::move(name)}, std::move(onReply));
}

void UserRequests::getFBUserInfo(std::string fbid, OnReply<protocol::PlayerReply> onReply) {
  context_.session.sendRequest(protocol::UserGetFBUserInfo{std::move(fbid)}, std::move(onReply));
}

void UserRequests::getFriendUserInfo(std::string userid, OnReply<protocol::PlayerReply> onReply) {
  context_.session.sendRequest(protocol::UserGetFriendUserInfo{std::move(userid)}, std::move(onReply));
}

void UserRequests::getFriendsInfo(protocol::UserGetFriendsInfo page, OnReply<protocol::PlayersReply> onReply) {
  context_.session.sendRequest(std::move(page), std::move(onReply));
}

void UserRequests::searchFriend(std::string_view name, int skip, OnReply<protocol::SearchReply> onReply) {
  context_.session.sendRequest(protocol::UserSearchFriend{context_.environment.locale.unGuest(name), skip},
                               std::move(onReply));
}

void UserRequests::getFBId(std::string userid, OnReply<protocol::FacebookIdReply> onReply) {
  context_.session.sendRequest(protocol::UserFBId{std::move(userid)},
                               [this, onReply = std::move(onReply)](const protocol::FacebookIdReply& reply) {
                                 // With the debug switch on the request is still sent, but its
                                 // reply, even an error, is replaced by a success with the id "1".
                                 const bool pretend = context_.environment.debugcfg.facebook;
                                 notify(onReply, pretend ? protocol::success(protocol::FacebookId{"1"}) : reply);
                               });
}

void UserRequests::isLive(const OnReply<>& onLive, const OnReply<>& onDead) {
  protocol::UserIsLive request;
  if (const auto& guest = context_.environment.record.getGuestAuth()) request.authid = guest->authid;
  // Whatever is not `ok` goes to `onDead`, so it hears of failed requests as well as of refused
  // credentials.
  context_.session.sendRequest(request,
                               [=](const protocol::Reply& reply) { notify(reply.ok ? onLive : onDead, reply); });
}

}  // namespace rozu
