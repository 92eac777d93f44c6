/*
 * Derives the packs that a store sells from a kind and a position, with no stored list of them.
 * The lookup by position is the base: the listing counts positions up until it yields nothing, and
 * the lookup by sku searches the listings of the three stores. What a pack credits is read from
 * the catalogue, at the row its position names.
 */
#include "protocol/store_products.h"

#include <array>

#include <fmt/format.h>

#include "protocol/config/shop_catalogue.h"
#include "protocol/messages/shop.h"

namespace protocol {
namespace {

/// Each position's price, rounded up to whole dollars.
constexpr std::array<int, ShopCatalogue::kStorePacks> kTiers = {2, 5, 10, 20, 50, 100};
// Indexed by the value of Store, as kKindNames is by PackKind, so the order here must follow the
// enums.
constexpr std::array<std::string_view, 3> kStoreNames = {"google", "appstore", "paypal"};
constexpr std::array<std::string_view, 3> kKindNames = {"chip", "cny", "ticket"};

}  // namespace

std::optional<StoreProduct> findProduct(Store store, PackKind kind, int position) {
  // Tickets have position 1 alone. The check also keeps the index into kTiers in range.
  if (position < 1 || position > (kind == PackKind::Ticket ? 1 : ShopCatalogue::kStorePacks)) return std::nullopt;
  const int tier = kTiers.at(static_cast<std::size_t>(position - 1));
  // The App Store's gem pack at position 3 has tier 10, hence the sku "appstore.cny.10" and the
  // price "9.99".
  return StoreProduct{.store = store,
                      .kind = kind,
                      .position = position,
                      .sku = fmt::format("{}.{}.{}", kStoreNames.at(static_cast<std::size_t>(store)),
                                         kKindNames.at(static_cast<std::size_t>(kind)), tier),
                      .price = fmt::format("{}.99", tier - 1)};
}

std::vector<StoreProduct> storeProducts(Store store) {
  std::vector<StoreProduct> products;
  for (const PackKind kind : {PackKind::Chip, PackKind::Cny, PackKind::Ticket}) {
    for (int position = 1; auto product = findProduct(store, kind, position); ++position) {
      products.push_back(std::move(*product));
    }
  }
  return products;
}

std::optional<StoreProduct> findProduct(std::string_view sku) {
  for (const Store store : {Store::Google, Store::AppStore, Store::Paypal}) {
    for (StoreProduct& product : storeProducts(store)) {
      if (product.sku == sku) return std::move(product);
    }
  }
  return std::nullopt;
}

Credited contentsOf(const StoreProduct& product, const ShopCatalogue& catalogue) {
  const auto row = static_cast<std::size_t>(product.position - 1);
  if (product.kind == PackKind::Chip) return {.gold = catalogue.gold.at(row).num};
  if (product.kind == PackKind::Cny) return {.rmb = catalogue.rmb.at(row).num};
  // The smallest gem pack buys exactly the smallest ticket pack, so the store sells those tickets at the same price.
  return {.ticket = catalogue.ticket.at(row).num};
}

}  // namespace protocol
