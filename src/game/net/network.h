#pragma once

#include "base/agent.h"
#include "base/signal.h"
#include "game/net/environment.h"
#include "game/net/move_queue.h"
#include "game/net/pushes.h"
#include "game/net/requests/play.h"
#include "game/net/requests/progress.h"
#include "game/net/requests/rewards.h"
#include "game/net/requests/shop.h"
#include "game/net/requests/social.h"
#include "game/net/requests/user.h"
#include "game/net/session.h"
#include "game/net/user_info.h"

namespace rozu {

/// Everything that the game says to the server and hears from it.
///
///     network.shop.buy(id, agent.guard([this](const protocol::Reply& reply) { ... }));
///
/// No request throws: a failure is a reply with `err`. Replies come on a later frame.
class Network {
 public:
  /// Runs on a child of `parent`, which should outlive every screen. Connects only when asked to.
  Network(const base::Agent& parent, const NetworkEnvironment& environment);
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;

 private:
  // First, because everything below is built from them.
  base::ScopedAgent agent_;
  NetworkEnvironment environment_;
  RequestContext context_;

 public:
  Session session;

  UserInfo userinfo;
  ShownBalances userinfoRecord;
  /// `userinfo` has changed. Its clocks run without this.
  base::Signal<> updateInfoEvent;

  UserRequests user;
  PlayRequests play;
  ChallengeRequests challenge;
  SchoolRequests school;
  ShopRequests shop;
  MailRequests mail;
  AchievementRequests achievement;
  RechargeRequests recharge;
  CheckinRequests checkin;
  FriendRequests friends;
  GiftRequests gift;
  GuideRequests guide;
  GcmRequests gcm;

  MoveQueue moves;
  Pushes pushes;
};

}  // namespace rozu
