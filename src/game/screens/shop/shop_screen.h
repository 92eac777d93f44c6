#pragma once

#include <set>

#include "game/screens/shop/balance_counter.h"
#include "game/screens/shop/checkout.h"
#include "game/screens/shop/shop_items.h"
#include "game/screens/shop/shop_window.h"
#include "game/shell/routes/shop.h"

namespace rozu {

/// The shop and its five tabs, each of which is built when it is first shown.
class ShopScreen {
 public:
  ShopScreen(Client& client, const base::Agent& agent, routes::Shop route);

 private:
  using Tab = routes::Shop::Tab;

  void goLive();
  void leave();

  void selectTab(Tab tab);
  void showActiveTab() const;
  void buildOnce(Tab tab);
  void sellPacks(protocol::PackKind kind);

  void offerFirstPurchase();

  Client& client_;
  routes::Shop route_;
  ShopWindow window_;
  Checkout checkout_{window_};
  BalanceCounter chips_{window_, protocol::Currency::Chips};
  BalanceCounter gems_{window_, protocol::Currency::Gems};
  ShopItems texts_;
  Tab activeTab_;
  std::set<Tab> builtTabs_;
  base::Connection achievements_;
};

}  // namespace rozu
