#pragma once

#include "base/agent.h"
#include "game/services/store/purchase_slot.h"
#include "protocol/store_products.h"

namespace rozu {

class Network;
class PaypalSdk;

/// Payments through PayPal.
class Paypal {
 public:
  /// Without a helper, as on the desktop and on iOS, every payment fails at once.
  Paypal(const base::Agent& parent, PaypalSdk* sdk, Network& network)
      : agent_(parent.child()), sdk_(sdk), network_(network) {}

  /// PayPal keeps no list of unfinished payments, so one that was made is offered to the server again and again, ever
  /// more seldom, until it is credited. The caller hears nothing of the attempts that are refused.
  void launchPurchaseFlow(const protocol::StoreProduct& product, OnPurchased onPurchased);

 private:
  void verify(PurchaseSlot::Ticket ticket, const protocol::RechargePaypal& payment, base::Seconds nextDelay);

  base::ScopedAgent agent_;
  PaypalSdk* sdk_;
  Network& network_;
  PurchaseSlot slot_;
};

}  // namespace rozu
