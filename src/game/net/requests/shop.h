#pragma once

#include "game/net/requests/context.h"
#include "game/net/session.h"
#include "protocol/messages/shop.h"

namespace rozu {

/// Goods sold for chips and gems. Each makes the server's change to the player's record as its reply arrives, before
/// `onReply` hears of it, so that a guarded callback whose screen has gone loses nothing. None fires
/// `updateInfoEvent`.
class ShopRequests {
 public:
  explicit ShopRequests(const RequestContext& context) : context_(context) {}

  void buy(int goodsid, OnReply<> onReply);
  /// Turns `num` gems into chips.
  void pay(int goodsid, int num, OnReply<> onReply);
  /// Puts a cue or an avatar to use.
  void use(int goodsid, OnReply<> onReply);

 private:
  const RequestContext& context_;
};

/// Verification of purchases made with real money. The caller adds what the reply says was credited.
class RechargeRequests {
 public:
  explicit RechargeRequests(Session& session) : session_(session) {}

  void google(protocol::RechargeGoogle purchase, OnReply<protocol::RechargeReply> onReply);
  void paypal(protocol::RechargePaypal payment, OnReply<protocol::RechargeReply> onReply);
  void appstore(protocol::RechargeAppstore purchase, OnReply<protocol::RechargeReply> onReply);

 private:
  Session& session_;
};

}  // namespace rozu
