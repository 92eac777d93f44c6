#pragma once

#include "game/services/phone/store_sdk.h"
#include "game/services/store/store_billing.h"

namespace rozu {

/// The App Store. A transaction is finished only once the server has credited it.
class AppStoreBilling final : public StoreBilling {
 public:
  AppStoreBilling(AppStoreSdk& iap, Network& network) : iap_(iap), network_(network) {}

  [[nodiscard]] protocol::Store store() const override { return protocol::Store::AppStore; }
  void launchPurchaseFlow(const std::string& sku, OnPurchased onPurchased) override;
  /// Starting the store is enough: it then reports what is unfinished.
  void querying() override;

 private:
  struct Pending {
    std::string sku;
    PurchaseSlot::Ticket ticket = 0;
  };

  void transactionChanged(const Transaction& transaction);

  AppStoreSdk& iap_;
  Network& network_;
  bool startedIap_ = false;
  PurchaseSlot slot_;
  std::optional<Pending> pending_;
};

}  // namespace rozu
