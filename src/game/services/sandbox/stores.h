/*
 * Declares three thin stores over one shared till. None of them owns the till or keeps purchases
 * itself, so the till must outlive them, and what one store sells is visible in the record that
 * the others read.
 */
#pragma once

#include "game/services/sandbox/till.h"

namespace rozu::sandbox {

class PlayStore final : public BillingSdk {
 public:
  explicit PlayStore(Till& till) : till_(till) {}

  void launchPurchaseFlow(const std::string& sku, const std::string& payload, OnPurchase onFinished) override;
  void queryInventoryAsync(OnInventory onFinished) override;
  void consumeAsync(const Purchase& purchase, std::function<void()> onFinished) override;

 private:
  Till& till_;
};

class AppStore final : public AppStoreSdk {
 public:
  explicit AppStore(Till& till) : till_(till) {}

  void init(std::function<void(const Transaction&)> onTransaction) override;
  [[nodiscard]] bool canMakePayments() const override { return true; }
  void loadProducts(const std::vector<std::string>& skus, std::function<void(const StoreFailure&)> done) override;
  void purchase(const std::string& sku) override;
  // The receipt is the purchase token that the till made, which is how the record is searched. A
  // failed sale carries an empty receipt and was never stored, so finishing it has nothing to
  // remove.
  void finishTransaction(const Transaction& transaction) override { till_.forget(transaction.receipt); }

 private:
  Till& till_;
  // Set by init and used for both leftovers and new purchases; AppStoreBilling calls init before
  // it buys.
  std::function<void(const Transaction&)> onTransaction_;
};

class PaypalCheckout final : public PaypalSdk {
 public:
  explicit PaypalCheckout(Till& till) : till_(till) {}

  void launchPurchaseFlow(const std::string& price, const std::string& currency, const std::string& sku,
                          OnPayment onFinished) override;

 private:
  Till& till_;
};

}  // namespace rozu::sandbox
