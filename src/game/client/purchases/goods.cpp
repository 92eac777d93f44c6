/*
 * Sends the shop requests and opens the top-up popups. Each request wraps the caller's callback so
 * that updateInfoEvent, where it is due, fires first; the callback then finds its listeners
 * already told. The wrappers keep a reference to the client, which must outlive any pending
 * request.
 */
#include "game/client/purchases/goods.h"

#include <utility>

#include "game/client/client.h"
#include "game/net/network.h"
#include "game/shell/routes/shop.h"

namespace rozu {

void buyGoods(Client& client, const protocol::Goods& goods, OnReply<> onReply, Announce announce) {
  client.network.shop.buy(goods.id.value,
                          [&client, announce, onReply = std::move(onReply)](const protocol::Reply& reply) {
                            // With Announce::No a success is silent here, and telling the
                            // listeners is left to the caller.
                            if (reply.ok && announce == Announce::Yes) client.network.updateInfoEvent();
                            notify(onReply, reply);
                          });
}

void useGoods(Client& client, protocol::GoodsId id, OnReply<> onReply) {
  client.network.shop.use(id.value, [&client, onReply = std::move(onReply)](const protocol::Reply& reply) {
    if (!reply.err) client.network.updateInfoEvent();
    notify(onReply, reply);
  });
}

void exchangeGems(Client& client, const protocol::Goods& exchange, std::int64_t gems, OnReply<> onReply) {
  // The amount is narrowed for the request, so gems must fit in an int.
  client.network.shop.pay(exchange.id.value, static_cast<int>(gems),
                          [&client, onReply = std::move(onReply)](const protocol::Reply& reply) {
                            if (reply.ok) client.network.updateInfoEvent();
                            notify(onReply, reply);
                          });
}

void openTopUp(Client& client, const base::Agent& opener, protocol::Currency currency, std::function<void()> onClose) {
  // Any currency other than Chips leads to the gem popup.
  if (currency == protocol::Currency::Chips) {
    client.navigator.open(opener, routes::ChipTopUp{.onClose = std::move(onClose)});
  } else {
    client.navigator.open(opener, routes::GemTopUp{.onClose = std::move(onClose)});
  }
}

}  // namespace rozu
