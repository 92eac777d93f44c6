/*
 * Carries out purchases and use requests for one shop window and reports the outcome as a tip.
 * `buy` and `use` share the flag `requestOut_`, so a request from either holds back both until its
 * reply clears the flag. Store packs take another path: `buyPack` locks the window rather than
 * setting the flag. Replies pass through the window agent's guard, since the handlers reach back
 * into this object.
 */
#include "game/screens/shop/checkout.h"

#include <utility>

#include "game/client/client.h"
#include "game/client/purchases/goods.h"
#include "game/client/purchases/recharge.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/net/user_info.h"
#include "game/shell/sounds.h"
#include "protocol/config/purchase.h"

namespace rozu {
namespace {

using protocol::GoodsKind;
using protocol::PackKind;

TipId outcomeTip(GoodsKind kind, bool bought) {
  if (kind == GoodsKind::Cue) return bought ? TipId::CuePurchased : TipId::CuePurchaseFailed;
  if (kind == GoodsKind::Avatar) return bought ? TipId::AvatarPurchased : TipId::AvatarPurchaseFailed;
  return bought ? TipId::ChalksPurchased : TipId::ChalkPurchaseFailed;
}

}  // namespace

void Checkout::buy(const protocol::Goods& goods) {
  // The flag is tested first, so a second tap during a request can't open the top-up either.
  if (requestOut_ || !affordOrTopUp(goods)) return;
  requestOut_ = true;
  Client& client = window_.client();
  buyGoods(client, goods, window_.agent().guard([this, &client, kind = goods.id.kind()](const protocol::Reply& reply) {
    requestOut_ = false;
    client.tips.show(outcomeTip(kind, reply.ok));
    if (reply.ok) client.sounds.playSound("pool_select_cast");
  }));
}

void Checkout::use(protocol::GoodsId id) {
  // The exchange sets the flag and tells whether it was already set. Unlike `buy`, nothing here
  // can refuse after that point, so the flag stays up until the reply.
  if (std::exchange(requestOut_, true)) return;
  Client& client = window_.client();
  useGoods(client, id, window_.agent().guard([this, &client, id](const protocol::Reply& reply) {
    requestOut_ = false;
    if (!reply.err) client.tips.show(id.kind() == GoodsKind::Cue ? TipId::CueChanged : TipId::AvatarUpdated);
  }));
}

bool Checkout::affordOrTopUp(const protocol::Goods& goods) const {
  if (protocol::canAfford(window_.client().userinfo, goods)) return true;
  openTopUp(window_.client(), window_.agent(), goods.pay, window_.lock());
  return false;
}

void Checkout::buyPack(PackKind kind, int position, OnReply<protocol::RechargeReply> onBought) const {
  Client& client = window_.client();
  // `window_.lock()` runs while this closure is built, so the window is locked before `pay`
  // starts. The unlocking comes last, after the tip or `onBought`, on failure as well as success.
  const auto answered = [&client, unlock = window_.lock(),
                         onBought = std::move(onBought)](const protocol::RechargeReply& reply) {
    reply.err ? client.tips.show(TipId::BadPurchase) : onBought(reply);
    unlock();
  };
  pay(client, kind, position, window_.agent().guard(answered));
}

void Checkout::congratulate(PackKind kind, const protocol::Credited& credited, std::function<void()> onShare) const {
  window_.client().dialogs.open({.id = kind == PackKind::Chip ? DialogId::ChipsBought : DialogId::GemsBought,
                                 .chips = credited.gold,
                                 .gems = credited.rmb,
                                 .ok = std::move(onShare)});
}

}  // namespace rozu
