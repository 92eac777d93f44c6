#pragma once

#include <string>
#include <string_view>

#include "engine/ui/layout/layout.h"
#include "game/screens/shop/shop_items.h"
#include "protocol/config/shop_catalogue.h"

namespace rozu {

class Checkout;
class ShopWindow;
struct Client;

/// One cue or avatar of the shop's lists, in its closed and its open look.
class GoodsRow {
 public:
  GoodsRow(const ShopWindow& window, Checkout& checkout, const kivo::Node& container, const protocol::Goods& goods,
           const ShopItem& texts);

  [[nodiscard]] const kivo::Layout& layout() const { return layout_; }

  /// Shows whether the player owns it and uses it.
  void refresh() const;
  /// Puts up the large picture, which only the open look needs.
  void prepareOpenLook();

 private:
  [[nodiscard]] bool isCue() const { return id_.kind() == protocol::GoodsKind::Cue; }
  /// A node's name, with "cue" or "face" in place of the "{}".
  [[nodiscard]] std::string named(std::string_view pattern) const;
  void writeTexts(const protocol::Goods& goods, const ShopItem& texts) const;
  void showPicture(std::string_view holder) const;

  Client& client_;
  protocol::GoodsId id_;
  kivo::Layout layout_;
  bool hasOpened_ = false;
};

}  // namespace rozu
