/*
 * Sells one thing from a dialog, in two ways. buyNow keeps its dialog up while the server decides,
 * and closes it only on success. payNow sends its request from the dialog's ok, so a refusal
 * cannot return to the question and ends in cancel. In both, the caller's callbacks are wrapped in
 * the agent's guard before they are handed on.
 */
#include "game/client/purchases/shop_tip.h"

#include <memory>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "game/client/client.h"
#include "game/client/purchases/goods.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/net/user_info.h"
#include "protocol/config/purchase.h"

namespace rozu {
namespace {

using protocol::Currency;
using protocol::Goods;

std::string titleOf(QuickBuy kind) {
  if (kind == QuickBuy::Refresh) return "REFRESH";
  return kind == QuickBuy::Retry ? "RETRY" : "VIDEO";
}

// Refresh and Retry share a wording: at a cost of 5 gems they ask to try again for 5 Gems, where
// Video asks to buy video for 5 Gems.
std::string questionOf(QuickBuy kind, const Goods& goods) {
  return fmt::format("Would you like to {} for {} {}?", kind == QuickBuy::Video ? "buy video" : "try\nagain",
                     goods.cost, goods.pay == Currency::Chips ? "Chips" : "Gems");
}

void buyOrTopUp(Client& client, const base::Agent& agent, const Goods& goods, const DialogAnswer& answer,
                const std::function<void()>& onBought) {
  // Too small a balance sends no request. When the top-up closes, stayOpen hands the dialog back,
  // and the player can confirm again.
  if (!protocol::canAfford(client.userinfo, goods)) return openTopUp(client, agent, goods.pay, answer.stayOpen);

  const auto answered = [&client, answer, onBought](const protocol::Reply& reply) {
    if (reply.ok) {
      // The dialog closes before the caller goes on, so that whatever onBought opens does not meet
      // it.
      answer.close({});
      onBought();
    } else {
      client.tips.show(TipId::PurchaseFailed);
      answer.stayOpen();
    }
  };
  buyGoods(client, goods, answered, Announce::No);
}

}  // namespace

void buyNow(Client& client, QuickBuy kind, const base::Agent& agent, const Goods& goods, routes::Callback ok,
            routes::Callback cancel) {
  // Shared because confirmed is made before the dialog exists: pre fills in the stage, and
  // confirmed finds it there later.
  const auto stage = std::make_shared<kivo::Stage>();
  const auto confirmed = [&client, agent, goods, stage, ok = agent.guard(std::move(ok))](DialogAnswer answer) {
    // Closing the dialog while the server is charging would give `cancel` to a player who has paid.
    stage->lock();
    // Both ways back to the question, a refusal and a closed top-up, pass through stayOpen.
    // Unlocking there covers the two of them; otherwise the dialog would stay up but take no
    // input.
    answer.stayOpen = [stage, stayOpen = answer.stayOpen] {
      stage->unlock();
      stayOpen();
    };
    buyOrTopUp(client, agent, goods, answer, ok);
  };
  client.dialogs.open({.id = DialogId::QuickBuy,
                       .font_title = titleOf(kind),
                       .font_word = questionOf(kind, goods),
                       .isChip = goods.pay == Currency::Chips,
                       .price = goods,
                       .pre = [stage](const Dialog& dialog) { *stage = dialog.stage(); },
                       .cancel = agent.guard(std::move(cancel)),
                       .waitOk = confirmed});
}

void payNow(Client& client, const base::Agent& agent, const Goods& exchange, std::int64_t gems, routes::Callback ok,
            routes::Callback cancel) {
  // cancel is copied here, not moved, because the dialog below needs it as well. The guard on this
  // reply is separate from the one on send, since the agent may end while the request is under
  // way.
  const auto answered = agent.guard([&client, ok = std::move(ok), cancel](const protocol::Reply& reply) {
    if (reply.ok) return ok();
    client.tips.show(TipId::PurchaseFailed);
    cancel();
  });
  const auto send = [&client, exchange, gems, answered] { exchangeGems(client, exchange, gems, answered); };
  // The chips on offer are gems times the row's num: 20 gems at a num of 100 read as 2000 chips.
  client.dialogs.open(
      {.id = DialogId::QuickBuy,
       .font_title = "CHIP DEFICIENCY",
       .font_word = fmt::format("Whether the cost {}\ngems to purchase{}\nchips directly into\nthe game", gems,
                                gems * exchange.num),
       .num = gems,
       .price = exchange,
       .ok = agent.guard(send),
       .cancel = agent.guard(std::move(cancel))});
}

}  // namespace rozu
