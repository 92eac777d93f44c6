#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

enum class Store { Google, AppStore, Paypal };

/// What a pack credits: "chip" (`gold`), "cny" (`rmb`) or "ticket".
enum class PackKind { Chip, Cny, Ticket };

/// A pack that is sold for real money.
struct StoreProduct {
  Store store = Store::Google;
  PackKind kind = PackKind::Chip;
  /// Its row in the catalogue's list of that kind, counted from 1.
  int position = 1;
  /// The store's name for it, such as "google.chip.2".
  std::string sku;
  /// "1.99".
  std::string price;
  std::string currency = "USD";
};

/// `iapcfg`: a store's six chip packs, six gem packs and one ticket pack.
[[nodiscard]] std::vector<StoreProduct> storeProducts(Store store);

[[nodiscard]] std::optional<StoreProduct> findProduct(Store store, PackKind kind, int position);
[[nodiscard]] std::optional<StoreProduct> findProduct(std::string_view sku);

struct ShopCatalogue;
struct Credited;

/// What buying `product` adds to an account.
[[nodiscard]] Credited contentsOf(const StoreProduct& product, const ShopCatalogue& catalogue);

}  // namespace protocol
