/*
 * Sells through the App Store, where results arrive as transactions on one shared callback instead
 * of as replies to a purchase. launchPurchaseFlow starts the store, loads the products and notes
 * the purchase in pending_; transactionChanged matches what arrives against that note, sends paid
 * receipts to the server and finishes them once settled. Transactions that match nothing are
 * credited all the same.
 */
#include "game/services/store/app_store_billing.h"

#include "game/net/network.h"

namespace rozu {

void AppStoreBilling::querying() {
  // The flag is set before init runs, so the callback is registered once however often a restore
  // or a purchase asks for it.
  if (!std::exchange(startedIap_, true)) iap_.init(std::bind_front(&AppStoreBilling::transactionChanged, this));
}

void AppStoreBilling::launchPurchaseFlow(const std::string& sku, OnPurchased onPurchased) {
  querying();
  if (!iap_.canMakePayments()) return notify(onPurchased, failedPurchase("cannotBill"));

  std::vector<std::string> skus;
  for (const protocol::StoreProduct& product : protocol::storeProducts(store())) skus.push_back(product.sku);
  iap_.loadProducts(skus, [this, sku, onPurchased = std::move(onPurchased)](const StoreFailure& failure) {
    if (failure) return notify(onPurchased, failedPurchase(*failure));
    // Noted before the purchase starts, so that a transaction reported straight away still finds
    // its caller.
    pending_ = Pending{.sku = sku, .ticket = slot_.take(onPurchased)};
    iap_.purchase(sku);
  });
}

void AppStoreBilling::transactionChanged(const Transaction& transaction) {
  if (transaction.state == Transaction::State::Purchasing) return;

  // Leftovers of earlier runs arrive here too, and are nobody's answer.
  OnPurchased answer;
  // The match is by product. The note is cleared at once, so a later transaction for the same
  // product is not taken for this answer.
  if (pending_ && pending_->sku == transaction.productId) {
    answer = std::bind_front(&PurchaseSlot::answer, &slot_, pending_->ticket);
    pending_.reset();
  }

  if (transaction.state != Transaction::State::Purchased) {
    // Nothing was paid, so there is nothing for the server to credit and the transaction can be
    // finished right away.
    iap_.finishTransaction(transaction);
    return notify(answer, failedPurchase(transaction.state == Transaction::State::Cancelled ? "cancelled" : "failed"));
  }
  network_.recharge.google({.productId = transaction.productId, .receipt = transaction.receipt},
                           [this, transaction, answer](const protocol::RechargeReply& reply) {
                             // An unsettled one is left unfinished, so the store can report it
                             // again at a later start.
                             if (isSettled(reply)) iap_.finishTransaction(transaction);
                             // "Already credited" may be news to the record too.
                             if (!answer && isSettled(reply)) network_.user.get_info();
                             notify(answer, reply);
                           });
}

}  // namespace rozu
