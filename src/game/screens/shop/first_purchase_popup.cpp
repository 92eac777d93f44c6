/*
 * Slides in a panel with turning rays and two buttons, which get their handlers in the callback of
 * `slideIn`. Closing reports to `route_.onClose`; accepting goes through `get`, which reports
 * `onGet` and then `onClose` and may open the shop.
 */
#include "game/screens/shop/first_purchase_popup.h"

#include <utility>

#include "game/client/client.h"

namespace rozu {
namespace {

/// Radians a second.
constexpr double kRaysSpeed = 0.2;

}  // namespace

FirstPurchasePopup::FirstPurchasePopup(Client& client, const base::Agent& agent, routes::FirstPurchase route)
    : route_(std::move(route)), window_(client, agent, ShopWindow::Kind::Panel, "mode_rechargeaward") {
  agent.onFrame([rays = window_.layout().node("img_rays")](base::Seconds time, base::Seconds) {
    rays.setRotation(time * kRaysSpeed);
  });
  window_.slideIn([this] {
    window_.layout().on("btt_exit1", [this] { window_.slideOut(route_.onClose); });
    window_.layout().on("btf_midbt40green__GET", [this] { get(); });
  });
}

void FirstPurchasePopup::get() {
  window_.slideOut([this] {
    route_.onGet();
    route_.onClose();
  });
  // With `shop` set the popup lies over a shop already, so sliding out is enough. Otherwise the
  // chips tab is opened on the navigator's current agent, not on that of the departing window.
  if (route_.shop) return;

  routes::Shop shop;
  shop.mode = routes::Shop::Tab::Chips;
  shop.haveCharge = true;
  Navigator& navigator = window_.client().navigator;
  navigator.open(navigator.currentAgent(), std::move(shop));
}

}  // namespace rozu
