#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/reply.h"

namespace protocol {

/// Buys goods `id` at the catalogue's price. Success is `ok`.
struct ShopBuy {
  int id = 0;
  PROTOCOL_REQUEST("shop.buy", Reply, id);
};

/// Turns `num` gems into chips at the rate of goods `id`. Success is `ok`.
struct ShopPay {
  int id = 0;
  int num = 0;
  PROTOCOL_REQUEST("shop.pay", Reply, id, num);
};

/// Puts an owned cue or avatar to use, by its goods id.
struct ShopUse {
  int id = 0;
  PROTOCOL_REQUEST("shop.use", Reply, id);
};

/// The `err` of a purchase that has been credited before.
inline constexpr int kAlreadyCredited = 1;

/// What a store purchase added to the account.
struct Credited {
  std::int64_t gold = 0;
  std::int64_t rmb = 0;
  int ticket = 0;
  PROTOCOL_FIELDS(gold, rmb, ticket);
};
using RechargeReply = ReplyWith<Credited>;

/// Has a purchase verified and credited: Google Play's by its order and token, the App Store's by its receipt.
struct RechargeGoogle {
  std::string productId;
  std::optional<std::string> orderId;
  std::optional<std::string> packageName;
  std::optional<std::string> purchaseToken;
  std::optional<std::string> receipt;
  PROTOCOL_REQUEST("recharge.google", RechargeReply, productId, orderId, packageName, purchaseToken, receipt);
};

struct RechargePaypal {
  std::string uid;
  std::string productId;
  /// The payment that PayPal confirmed.
  std::string id;
  PROTOCOL_REQUEST("recharge.paypal", RechargeReply, uid, productId, id);
};

struct RechargeAppstore {
  std::string productId;
  std::string receipt;
  PROTOCOL_REQUEST("recharge.appstore", RechargeReply, productId, receipt);
};

}  // namespace protocol
