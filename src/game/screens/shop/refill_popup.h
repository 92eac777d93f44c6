/*
 * Declares a popup whose two public constructors differ in their wares and share everything else
 * through a private one.
 */
#pragma once

#include <string_view>
#include <vector>

#include "game/screens/shop/checkout.h"
#include "game/screens/shop/shop_window.h"
#include "game/shell/routes/shop.h"

namespace rozu {

/// Four packs of lucky-spin tickets or of energy, for gems. It sells one and closes.
class RefillPopup {
 public:
  RefillPopup(Client& client, const base::Agent& agent, const routes::TicketShop& route);
  RefillPopup(Client& client, const base::Agent& agent, const routes::EnergyShop& route);

 private:
  // Passed as a temporary, which is enough because `packs` refers to the catalogue's list and not
  // to a copy.
  struct Wares {
    std::string_view layout;
    std::string_view analyticsScreen;
    const std::vector<protocol::Goods>& packs;
  };

  RefillPopup(Client& client, const base::Agent& agent, const Wares& wares, routes::Handler<bool> onClose);

  void showPacks() const;
  void showGems() const;
  void goLive();
  void buy(const protocol::Goods& pack);
  void close(bool bought);

  // Refers to the catalogue's list, which must outlive the popup because the buy buttons point
  // into it.
  const std::vector<protocol::Goods>& packs_;
  routes::Handler<bool> onClose_;
  ShopWindow window_;
  // Declared after `window_`, which it is built from.
  Checkout checkout_{window_};
};

}  // namespace rozu
