#pragma once

#include <functional>

#include "base/agent.h"
#include "game/net/on_reply.h"
#include "protocol/config/shop_catalogue.h"

// Goods paid for with chips or gems. The requests book each change in the player's record as the reply arrives, even if
// the screen that asked has gone by then, so guard only the callback, and credit nothing in it.
namespace rozu {

struct Client;

/// Whether `updateInfoEvent` is fired for a purchase.
enum class Announce { Yes, No };

/// "shop.buy". By the time `onReply` hears of a success, the price is paid and the goods are in the record.
void buyGoods(Client& client, const protocol::Goods& goods, OnReply<> onReply, Announce announce = Announce::Yes);

/// "shop.use": puts an owned cue or avatar to use.
void useGoods(Client& client, protocol::GoodsId id, OnReply<> onReply);

/// "shop.pay": turns `gems` into chips at the rate of `exchange`, the catalogue's exchange row.
void exchangeGems(Client& client, const protocol::Goods& exchange, std::int64_t gems, OnReply<> onReply);

/// The quick top-up popup of that currency, on a child of `opener`.
void openTopUp(Client& client, const base::Agent& opener, protocol::Currency currency, std::function<void()> onClose);

}  // namespace rozu
