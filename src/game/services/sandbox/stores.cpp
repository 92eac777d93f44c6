/*
 * Adapts the one till to the interfaces of three stores. Sales go to Till::sell, and each store
 * reshapes the failure or purchase that comes back into its own kind of result. Play purchases
 * stay on record until consumed and App Store ones until finished, while PayPal's are never
 * stored.
 */
#include "game/services/sandbox/stores.h"

#include "protocol/store_products.h"

namespace rozu::sandbox {

void PlayStore::launchPurchaseFlow(const std::string& sku, const std::string& payload, OnPurchase onFinished) {
  till_.sell(sku, payload, [onFinished = std::move(onFinished)](const StoreFailure& failure, const Purchase& purchase) {
    // On failure the till passes an empty purchase, which is turned into none here so that it
    // cannot be taken for a real one.
    onFinished(failure, failure ? std::nullopt : std::optional(purchase));
  });
}

void PlayStore::queryInventoryAsync(OnInventory onFinished) {
  // The record is read when the delay is over, not when the query is made. It covers every store,
  // so the receiver has to pick out its own products, as PlayBilling::inventoryArrived does.
  till_.later([this, onFinished = std::move(onFinished)] { onFinished(std::nullopt, till_.owned()); });
}

void PlayStore::consumeAsync(const Purchase& purchase, std::function<void()> onFinished) {
  till_.later([this, purchase, onFinished = std::move(onFinished)] {
    till_.forget(purchase.purchaseToken);
    onFinished();
  });
}

void AppStore::init(std::function<void(const Transaction&)> onTransaction) {
  onTransaction_ = std::move(onTransaction);
  till_.later([this] {
    // owned() returns a fresh list, so a callback that finishes its transaction changes the stored
    // record but not the list being walked.
    for (const Purchase& purchase : till_.owned()) {
      const auto product = protocol::findProduct(purchase.productId);
      if (!product || product->store != protocol::Store::AppStore) continue;
      onTransaction_({Transaction::State::Purchased, purchase.productId, purchase.purchaseToken});
    }
  });
}

void AppStore::loadProducts(const std::vector<std::string>& /*skus*/, std::function<void(const StoreFailure&)> done) {
  till_.later([done = std::move(done)] { done(std::nullopt); });
}

// init must have come first, since the result goes to the callback that it stores, and calling an
// empty std::function throws.
void AppStore::purchase(const std::string& sku) {
  till_.sell(sku, "", [this, sku](const StoreFailure& failure, const Purchase& purchase) {
    using enum Transaction::State;
    // Only the till's own cancel text counts as cancelling; an unknown or already owned item is
    // reported as Failed.
    const auto unpaid = failure == Till::kCancelled ? Cancelled : Failed;
    onTransaction_({failure ? unpaid : Purchased, sku, purchase.purchaseToken});
  });
}

void PaypalCheckout::launchPurchaseFlow(const std::string& /*price*/, const std::string& /*currency*/,
                                        const std::string& sku, OnPayment onFinished) {
  till_.sell(sku, "", [onFinished = std::move(onFinished)](const StoreFailure& failure, const Purchase& purchase) {
    onFinished(failure, purchase.purchaseToken);
  });
}

}  // namespace rozu::sandbox
