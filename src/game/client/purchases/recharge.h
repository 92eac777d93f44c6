#pragma once

#include "game/net/on_reply.h"
#include "protocol/messages/shop.h"
#include "protocol/store_products.h"

// Packs paid for with money.
namespace rozu {

struct Client;

/// Buys the pack at `position` (from 1) in the platform's store, and shows the bonus if it is the player's first.
///
/// By the time `onDone` hears of a success, the reply's amounts are in the player's record and `updateInfoEvent` has
/// been fired: guard the callback, and credit nothing in it. A failure shows nothing; callers show
/// `TipId::BadPurchase`.
void pay(Client& client, protocol::PackKind type, int position, OnReply<protocol::RechargeReply> onDone);

/// The same through PayPal, or with the product ids of either store.
void recharge_pay(Client& client, protocol::Store paytype, protocol::PackKind type, int position,
                  OnReply<protocol::RechargeReply> onDone);

}  // namespace rozu
