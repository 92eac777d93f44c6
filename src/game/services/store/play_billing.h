#pragma once

#include "game/services/phone/store_sdk.h"
#include "game/services/store/store_billing.h"
#include "game/services/work_slots.h"

namespace rozu {

/// Google Play. A purchase names its buyer, and is consumed only once the server has credited it.
class PlayBilling final : public StoreBilling {
 public:
  PlayBilling(const base::Agent& parent, Phone& phone, Network& network)
      : agent_(parent.child()), phone_(phone), network_(network) {}

  [[nodiscard]] protocol::Store store() const override { return protocol::Store::Google; }
  void launchPurchaseFlow(const std::string& sku, OnPurchased onPurchased) override;
  void querying() override;

 private:
  void purchaseFinished(PurchaseSlot::Ticket ticket, const StoreFailure& failure,
                        const std::optional<Purchase>& purchase);
  void inventoryArrived(const StoreFailure& failure, const std::vector<Purchase>& owned);
  /// Tells the caller of the refused purchase that waits for the restore that its refusal stands.
  void answerAwaited();
  /// Consumes the purchase if the reply settles it.
  void verify(const Purchase& purchase, OnPurchased onReply);
  void consume(const Purchase& purchase);

  [[nodiscard]] std::string buyer() const;
  [[nodiscard]] bool isOurs(const Purchase& purchase) const;

  base::ScopedAgent agent_;
  Phone& phone_;
  Network& network_;
  PurchaseSlot slot_;
  /// A purchase that the server refused as it was made, whose caller hears the word of the restore that follows.
  struct Awaited {
    PurchaseSlot::Ticket ticket;
    std::string orderId;
    protocol::RechargeReply refusal;
  };
  std::optional<Awaited> awaited_;
  WorkSlots consumeQueue_{1};
};

}  // namespace rozu
