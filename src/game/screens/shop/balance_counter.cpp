/*
 * Shows one of the player's two balances and counts it towards its new value whenever the record
 * changes. The network's `userinfoRecord` remembers the balance last followed, apart from the
 * current one in `userinfo`.
 */
#include "game/screens/shop/balance_counter.h"

#include <string>

#include "game/client/client.h"
#include "game/net/network.h"
#include "game/screens/shop/shop_window.h"
#include "game/shell/tweens.h"

namespace rozu {
namespace {

constexpr double kRoom = 108;

}  // namespace

BalanceCounter::BalanceCounter(const ShopWindow& window, protocol::Currency currency)
    : window_(window), chips_(currency == protocol::Currency::Chips) {
  Network& network = window.client().network;
  // Starts from the remembered balance, so a change made since then is seen counting when the
  // window opens.
  write(chips_ ? network.userinfoRecord.gold : network.userinfoRecord.rmb);
  follow();
  window.agent().listen(network.updateInfoEvent, [this] { follow(); });
}

void BalanceCounter::follow() {
  Network& network = window_.client().network;
  const std::int64_t balance = chips_ ? network.userinfo.gold : network.userinfo.rmb;
  (chips_ ? network.userinfoRecord.gold : network.userinfoRecord.rmb) = balance;
  // Counts from the number on show, not from the last target. If 100 is on its way to 200 and
  // stands at 150 when 300 comes in, it goes on from 150.
  counting_ = updateText(window_.agent(), shown_, balance, [this](std::int64_t amount, double) { write(amount); });
}

void BalanceCounter::write(std::int64_t amount) {
  shown_ = amount;
  window_.layout().write(chips_ ? "txt_money" : "txt_cny", std::to_string(amount), "right22yellow").fit(kRoom);
}

}  // namespace rozu
