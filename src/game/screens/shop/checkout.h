#pragma once

#include <functional>

#include "game/net/on_reply.h"
#include "game/screens/shop/shop_window.h"
#include "protocol/config/shop_catalogue.h"
#include "protocol/messages/shop.h"
#include "protocol/store_products.h"

namespace rozu {

/// What the buy and use buttons of one window do. No callback runs once the window has gone.
class Checkout {
 public:
  explicit Checkout(ShopWindow& window) : window_(window) {}
  Checkout(const Checkout&) = delete;
  Checkout& operator=(const Checkout&) = delete;

  /// Buys a cue, an avatar or chalks and says how it went, or opens the top-up. Like `use`, it does nothing while an
  /// earlier request is out.
  void buy(const protocol::Goods& goods);
  void use(protocol::GoodsId id);

  /// True if the player can pay. Otherwise the top-up opens, with the window locked under it.
  [[nodiscard]] bool affordOrTopUp(const protocol::Goods& goods) const;

  /// Buys a store pack with the window locked meanwhile, and tells the player of a failure.
  void buyPack(protocol::PackKind kind, int position, OnReply<protocol::RechargeReply> onBought) const;
  /// "BUY SUCCESS" for a chip or gem pack. Its SHARE button closes it, and then calls `onShare`.
  void congratulate(protocol::PackKind kind, const protocol::Credited& credited,
                    std::function<void()> onShare = {}) const;

 private:
  ShopWindow& window_;
  bool requestOut_ = false;
};

}  // namespace rozu
