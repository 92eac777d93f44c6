/*
 * Offers chip or gem packs in a sliding panel, with the kind choosing the layout, the text and the
 * grid. A tap on a pack runs buy, which hands the purchase to checkout_ and then shows the
 * congratulation with a share action.
 */
#include "game/screens/shop/top_up_popup.h"

#include "game/client/client.h"
#include "game/screens/shop/grids.h"
#include "game/services/analytics.h"
#include "game/services/services.h"

namespace rozu {

using protocol::PackKind;

TopUpPopup::TopUpPopup(Client& client, const base::Agent& agent, PackKind kind, const routes::Callback& onClose)
    : window_(client, agent, ShopWindow::Kind::Panel,
              kind == PackKind::Chip ? "mode_temporary_buychip" : "mode_temporary_buygem") {
  window_.layout().write(kind == PackKind::Chip ? "txt_chip_describe" : "txt_gem_describe", "Special Offer", "mid");
  fillPackGrid(window_, kind, [this, kind](int position) { buy(kind, position); });
  // The exit button is wired on arrival, so it cannot start the slide out while the panel is still
  // coming in.
  window_.slideIn([this, kind, onClose] {
    window_.layout().on("btt_exit", [this, onClose] { window_.slideOut(onClose); });
    if (kind == PackKind::Cny) window_.hideBackdrop();
  });
}

void TopUpPopup::buy(PackKind kind, int position) const {
  // Captures the client and not the popup, so sharing does not depend on the popup still being
  // there.
  const auto share = [&client = window_.client()] {
    client.analytics.sendEvent("Facebook", "Touch Share Button in Luck  Spin Mode");
    client.services.facebook.share(client.services.shareTexts.luckyspin(), [](const auto&, const auto&) {});
  };
  checkout_.buyPack(kind, position,
                    [this, kind, share](const auto& reply) { checkout_.congratulate(kind, reply, share); });
}

}  // namespace rozu
