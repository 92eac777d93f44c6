#pragma once

#include "game/screens/shop/checkout.h"
#include "game/screens/shop/shop_window.h"
#include "game/shell/routes/shop.h"

namespace rozu {

/// The six chip packs or the six gem packs, offered wherever a balance falls short.
class TopUpPopup {
 public:
  TopUpPopup(Client& client, const base::Agent& agent, const routes::ChipTopUp& route)
      : TopUpPopup(client, agent, protocol::PackKind::Chip, route.onClose) {}
  TopUpPopup(Client& client, const base::Agent& agent, const routes::GemTopUp& route)
      : TopUpPopup(client, agent, protocol::PackKind::Cny, route.onClose) {}

 private:
  TopUpPopup(Client& client, const base::Agent& agent, protocol::PackKind kind, const routes::Callback& onClose);

  void buy(protocol::PackKind kind, int position) const;

  ShopWindow window_;
  Checkout checkout_{window_};
};

}  // namespace rozu
