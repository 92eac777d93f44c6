/*
 * Fills a full-screen window with gem packs and sells them through `checkout_`. Both public
 * constructors end in the private one, and `Offer` tells it whether the first-purchase popup may
 * follow. The window stays locked from construction until `goLive` has attached the back button.
 */
#include "game/screens/shop/gem_shop_screen.h"

#include <utility>

#include "game/client/client.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/screens/shop/grids.h"
#include "game/services/analytics.h"
#include "protocol/config/purchase.h"

namespace rozu {

GemShopScreen::GemShopScreen(Client& client, const base::Agent& agent, const routes::GemShop& route)
    : GemShopScreen(client, agent, Offer::FirstPurchase, route.onClose) {
  client.analytics.setScreen("Buy Gem Screen");
}

GemShopScreen::GemShopScreen(Client& client, const base::Agent& agent, Offer offer, routes::Callback onClose)
    : onClose_(std::move(onClose)), window_(client, agent, ShopWindow::Kind::Screen, "mode_buygem") {
  window_.layout().write("txt_gem_describe", "Special Offer", "mid");
  fillPackGrid(window_, protocol::PackKind::Cny, [this, &client](int position) {
    checkout_.buyPack(protocol::PackKind::Cny, position,
                      [&client](const auto&) { client.tips.show(TipId::GemsPurchased); });
  });
  // The lock is taken as this closure is built, before the slide begins, so the buy buttons
  // attached above can't act yet.
  window_.slideIn([this, offer, unlock = window_.lock()] {
    goLive(offer);
    unlock();
  });
}

void GemShopScreen::goLive(Offer offer) {
  window_.layout().on("btt_back", [this] { window_.slideOut(onClose_); });
  window_.hideBackdrop();

  Client& client = window_.client();
  if (offer == Offer::FirstPurchase && !client.network.guide.isGuideCompleted(protocol::kFirstPurchaseStep)) {
    // The lock's release serves as the popup's `onClose`, so this screen stays locked until the
    // popup closes. `shop = true` keeps the popup from opening another shop on top.
    client.navigator.open(window_.agent(), routes::FirstPurchase{.onClose = window_.lock(), .shop = true});
  }
}

}  // namespace rozu
