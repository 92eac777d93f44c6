#pragma once

#include "game/screens/shop/shop_window.h"
#include "game/shell/routes/shop.h"

namespace rozu {

/// Advertises the first-purchase bonus. Granting it is the purchase flow's business.
class FirstPurchasePopup {
 public:
  FirstPurchasePopup(Client& client, const base::Agent& agent, routes::FirstPurchase route);

 private:
  void get();

  routes::FirstPurchase route_;
  ShopWindow window_;
};

}  // namespace rozu
