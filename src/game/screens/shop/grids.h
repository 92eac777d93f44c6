#pragma once

#include <functional>
#include <vector>

#include "game/screens/shop/shop_items.h"
#include "protocol/config/goods.h"
#include "protocol/store_products.h"

namespace kivo {
class Layout;
}

// The fixed slots of a window's layout, filled from the catalogue.
namespace rozu {

class Checkout;
class ShopWindow;

/// The six chip or gem packs. `onBuy` gets a pack's position, from 1.
void fillPackGrid(const ShopWindow& window, protocol::PackKind kind, const std::function<void(int position)>& onBuy);

/// The three chalks, whose stocks then follow the player's record.
void fillChalkGrid(const ShopWindow& window, Checkout& checkout, const std::vector<ShopItem>& texts);

/// Turns a price's icon, a frame of the sheet ui_public, into a chip or a gem.
void showCurrency(const kivo::Layout& layout, std::string_view icon, protocol::Currency currency);

}  // namespace rozu
