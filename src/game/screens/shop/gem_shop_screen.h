#pragma once

#include "game/screens/shop/balance_counter.h"
#include "game/screens/shop/checkout.h"
#include "game/screens/shop/shop_window.h"
#include "game/shell/routes/shop.h"

namespace rozu {

/// The six gem packs on a whole screen, for a build that sells nothing else.
class GemShopScreen {
 public:
  GemShopScreen(Client& client, const base::Agent& agent, const routes::GemShop& route);
  GemShopScreen(Client& client, const base::Agent& agent, const routes::PlainGemShop& route)
      : GemShopScreen(client, agent, Offer::None, route.onClose) {}

 private:
  enum class Offer { None, FirstPurchase };

  GemShopScreen(Client& client, const base::Agent& agent, Offer offer, routes::Callback onClose);

  void goLive(Offer offer);

  routes::Callback onClose_;
  ShopWindow window_;
  Checkout checkout_{window_};
  BalanceCounter gems_{window_, protocol::Currency::Gems};
};

}  // namespace rozu
