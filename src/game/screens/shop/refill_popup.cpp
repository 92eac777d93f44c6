/*
 * Sells packs of tickets or energy in a panel that ends with a single answer: bought or not. The
 * public constructors choose the wares, and the private one draws prices and the gem balance, then
 * attaches the buttons in the callback of `slideIn`. A purchase goes from `buy` to the reply and
 * on to `close`, which the exit button calls as well.
 */
#include "game/screens/shop/refill_popup.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "game/client/client.h"
#include "game/client/purchases/goods.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/shell/configurations.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr std::string_view kTillSound = "pool_select_cast";
constexpr int kTopUpLayer = 2;

}  // namespace

// The ticket route's `onClose` takes no result, so a wrapper drops the flag to fit the common
// constructor.
RefillPopup::RefillPopup(Client& client, const base::Agent& agent, const routes::TicketShop& route)
    : RefillPopup(client, agent, {"mode_buyticket", "Buy Ticket Screen", client.configs.shop().ticket},
                  [onClose = route.onClose](bool /*bought*/) { onClose(); }) {}

RefillPopup::RefillPopup(Client& client, const base::Agent& agent, const routes::EnergyShop& route)
    : RefillPopup(client, agent, {"mode_buyenergy", "Buy Energy Screen", client.configs.shop().energy}, route.onClose) {
  // The top-up opens over the popup, which stays locked beneath it.
  if (route.layerid == kTopUpLayer) openTopUp(client, agent, protocol::Currency::Gems, window_.lock());
}

RefillPopup::RefillPopup(Client& client, const base::Agent& agent, const Wares& wares, routes::Handler<bool> onClose)
    : packs_(wares.packs), onClose_(std::move(onClose)), window_(client, agent, ShopWindow::Kind::Panel, wares.layout) {
  client.analytics.setScreen(wares.analyticsScreen);
  window_.layout().write("txt_energy_title", "Tips", "mid");
  showPacks();
  showGems();
  agent.listen(client.network.updateInfoEvent, [this] { showGems(); });
  window_.slideIn([this] { goLive(); });
}

// A pack's former price is what it would cost at the rate of the smallest.
void RefillPopup::showPacks() const {
  const kivo::Layout& layout = window_.layout();
  // The list must not be empty, as `front` has no element to give then. The first pack sets the
  // rate for the others, so it has to be the smallest.
  const protocol::Goods& smallest = packs_.front();
  int slot = 0;
  for (const protocol::Goods& pack : packs_) {
    layout.write(fmt::format("txt_energynum{}", ++slot), fmt::format("X{}", pack.num), "mid");
    window_.client().artText.setWords(layout.node(fmt::format("txt_energy_price{}", slot)), std::to_string(pack.cost),
                                      glyphs::money());
    // Comparing addresses singles out the first pack itself, even if another has the same numbers.
    // It gets no former price, since that would equal its own.
    if (&pack == &smallest) continue;
    // If the smallest pack holds 5 for 10 gems, a pack of 20 shows 10 * 20 / 5 = 40 as its former
    // price.
    layout.write(fmt::format("txt_original_energy{}", slot), std::to_string(smallest.cost * pack.num / smallest.num),
                 "mid");
  }
}

void RefillPopup::showGems() const {
  const Client& client = window_.client();
  client.artText.setNumText_L2R(window_.layout().node("txt_cny"), std::to_string(client.userinfo.rmb));
}

void RefillPopup::goLive() {
  window_.layout().on("btt_exit", [this] { close(false); });
  int slot = 0;
  for (const protocol::Goods& pack : packs_) {
    // `++slot` makes the node names count from 1, in the order `showPacks` used. The handler
    // refers to the catalogue's element, which outlives the loop.
    window_.layout().on(fmt::format("btf_midbt28green_energy{}__BUY", ++slot), [this, &pack] { buy(pack); });
  }
}

void RefillPopup::buy(const protocol::Goods& pack) {
  // On false the top-up has already been opened, and this popup stays up for another try.
  if (!checkout_.affordOrTopUp(pack)) return;
  Client& client = window_.client();
  client.sounds.playSound(kTillSound);
  // For good: whatever the reply, it closes the popup.
  window_.layout().stage().lock();
  // The sound is heard once on the tap and again on success. A failed reply closes the popup too
  // and passes false on.
  buyGoods(client, pack, window_.agent().guard([this, &client](const protocol::Reply& reply) {
    if (reply.ok) client.sounds.playSound(kTillSound);
    close(reply.ok);
  }));
}

void RefillPopup::close(bool bought) {
  // `onClose_` is called from the callback of `slideOut`, not at once.
  window_.slideOut([this, bought] { onClose_(bought); });
}

}  // namespace rozu
