#pragma once

#include "game/screens/shop/shop_window.h"
#include "game/shell/routes/shop.h"

namespace rozu {

/// Asks whether to pay through Google Play or PayPal.
class PaymentChooserPopup {
 public:
  PaymentChooserPopup(Client& client, const base::Agent& agent, routes::PaymentChooser route);

 private:
  void closeOn(std::string_view selector, const routes::Callback& first);

  ShopWindow window_;
};

}  // namespace rozu
