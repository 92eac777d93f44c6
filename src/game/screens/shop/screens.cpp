/*
 * Binds the route types of the shop to the overlay classes that show them, handing the client to
 * each registration. A route that is to be opened through the navigator as one of these overlays
 * needs its line here.
 */
#include "game/screens/shop/screens.h"

#include "game/client/client.h"
#include "game/screens/shop/first_purchase_popup.h"
#include "game/screens/shop/gem_shop_screen.h"
#include "game/screens/shop/payment_chooser_popup.h"
#include "game/screens/shop/refill_popup.h"
#include "game/screens/shop/shop_screen.h"
#include "game/screens/shop/top_up_popup.h"

namespace rozu {

void addShopScreens(Client& client) {
  Navigator& navigator = client.navigator;
  navigator.addOverlay<routes::Shop, ShopScreen>(client);
  navigator.addOverlay<routes::FirstPurchase, FirstPurchasePopup>(client);
  // Two routes may share a class: TopUpPopup has one constructor for ChipTopUp and one for
  // GemTopUp, so the type of the route picks the packs.
  navigator.addOverlay<routes::ChipTopUp, TopUpPopup>(client);
  navigator.addOverlay<routes::GemTopUp, TopUpPopup>(client);
  navigator.addOverlay<routes::TicketShop, RefillPopup>(client);
  navigator.addOverlay<routes::EnergyShop, RefillPopup>(client);
  navigator.addOverlay<routes::GemShop, GemShopScreen>(client);
  navigator.addOverlay<routes::PlainGemShop, GemShopScreen>(client);
  navigator.addOverlay<routes::PaymentChooser, PaymentChooserPopup>(client);
}

}  // namespace rozu
