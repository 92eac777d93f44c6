/*
 * Offers two payment buttons and an exit, each of which closes the panel. The route supplies what
 * the payment buttons do; if it brings neither callback, both sell a chip pack instead.
 */
#include "game/screens/shop/payment_chooser_popup.h"

#include "game/client/client.h"
#include "game/client/purchases/recharge.h"
#include "game/dialogs/tips.h"

namespace rozu {
namespace {

// The closures hold the client and not the popup, so the reply can still show its tip after the
// panel has gone. The 1 is the pack's position.
routes::Callback sellSmallestChipPack(Client& client, protocol::Store store) {
  return [&client, store] {
    recharge_pay(client, store, protocol::PackKind::Chip, 1, [&client](const protocol::RechargeReply& reply) {
      client.tips.show(reply.err ? TipId::BadPurchase : TipId::ChipsPurchased);
    });
  };
}

}  // namespace

PaymentChooserPopup::PaymentChooserPopup(Client& client, const base::Agent& agent, routes::PaymentChooser route)
    : window_(client, agent, ShopWindow::Kind::Panel, "mode_dialog11") {
  // A route with just one callback set is left as it is.
  if (!route.google_payfor && !route.paypal_payfor) {
    route = {sellSmallestChipPack(client, protocol::Store::Google),
             sellSmallestChipPack(client, protocol::Store::Paypal)};
  }
  window_.layout().write("txt_payments_title", "Payments", "mid");
  for (const auto* button : {"btt_google", "btt_paypal", "btt_exit"}) window_.layout().show(button);
  window_.slideIn([this, route] {
    closeOn("btt_google", route.google_payfor);
    closeOn("btt_paypal", route.paypal_payfor);
    closeOn("btt_exit", {});
  });
}

// `first` is copied into the handler, because the route it comes from belongs to the closure given
// to `slideIn`. It runs before the panel starts to close.
void PaymentChooserPopup::closeOn(std::string_view selector, const routes::Callback& first) {
  window_.layout().on(selector, [this, first] {
    first();
    window_.slideOut();
  });
}

}  // namespace rozu
