#pragma once

#include <utility>

#include "game/net/on_reply.h"
#include "protocol/messages/shop.h"

namespace rozu {

/// Gets the server's verification, whose `err` also tells of every failure before that.
using OnPurchased = OnReply<protocol::RechargeReply>;

/// The `err` for a purchase whose caller had to give way to a later one.
inline constexpr const char* kDisplaced = "displaced";

[[nodiscard]] inline protocol::RechargeReply failedPurchase(protocol::Error error) {
  return protocol::failure<protocol::RechargeReply>(std::move(error));
}

/// Holds the caller of the one purchase in progress, who is answered exactly once.
class PurchaseSlot {
 public:
  /// Tells one purchase from the next, so that the late outcome of one cannot answer the other's caller.
  using Ticket = int;

  [[nodiscard]] Ticket take(OnPurchased caller) {
    const Ticket ticket = ++current_;
    notify(std::exchange(caller_, std::move(caller)), failedPurchase(kDisplaced));
    return ticket;
  }

  void answer(Ticket ticket, const protocol::RechargeReply& reply) {
    if (ticket == current_) notify(std::exchange(caller_, nullptr), reply);
  }

 private:
  Ticket current_ = 0;
  OnPurchased caller_;
};

/// Whether the server has credited the purchase, now or before, so that the store may forget it.
[[nodiscard]] inline bool isSettled(const protocol::RechargeReply& reply) {
  return !reply.err || reply.err->code() == protocol::kAlreadyCredited;
}

}  // namespace rozu
