/*
 * Takes a payment through the PayPal helper and then presents its id to the server until the
 * server settles it. A failure from the helper is answered at once, while a refusal from the
 * server only leads to another attempt. The ticket ties the final reply to the caller across all
 * attempts.
 */
#include "game/services/store/paypal.h"

#include "game/net/network.h"
#include "game/services/phone/store_sdk.h"

namespace rozu {
namespace {

constexpr base::Seconds kFirstDelay = 1;

/// 1, 3, 11, 123 seconds and so on.
constexpr base::Seconds delayAfter(base::Seconds delay) { return delay * delay + 2; }

}  // namespace

void Paypal::launchPurchaseFlow(const protocol::StoreProduct& product, OnPurchased onPurchased) {
  if (sdk_ == nullptr) return notify(onPurchased, failedPurchase("unsupported"));

  const auto ticket = slot_.take(std::move(onPurchased));
  // The user id is captured before the payment starts, so every attempt names the account that was
  // buying, even if another has logged in since.
  const auto finished = [this, ticket, uid = network_.userinfo.userid, sku = product.sku](const StoreFailure& failure,
                                                                                          const std::string& id) {
    if (failure) return slot_.answer(ticket, failedPurchase(*failure));
    verify(ticket, {.uid = uid, .productId = sku, .id = id}, kFirstDelay);
  };
  sdk_->launchPurchaseFlow(product.price, product.currency, product.sku, finished);
}

void Paypal::verify(PurchaseSlot::Ticket ticket, const protocol::RechargePaypal& payment, base::Seconds nextDelay) {
  network_.recharge.paypal(payment, [this, ticket, payment, nextDelay](const protocol::RechargeReply& reply) {
    if (isSettled(reply)) return slot_.answer(ticket, reply);
    // The timer starts only when a reply has come, so attempts for one payment never overlap. The
    // second follows 1 second after the first refusal, the third 3 seconds after the next.
    agent_.setTimeout(nextDelay,
                      [this, ticket, payment, nextDelay] { verify(ticket, payment, delayAfter(nextDelay)); });
  });
}

}  // namespace rozu
