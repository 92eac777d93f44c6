/*
 * Sells products through a confirming dialog and keeps the unconsumed purchases in one data file.
 * sell checks the product and the record, opens the sheet, and on the buy button creates a
 * purchase, stores it unless it is PayPal's, and reports it after a delay. forget takes a purchase
 * out again by its token. There is no copy in memory: each operation reads the file anew, changes
 * the list and writes it back whole.
 */
#include "game/services/sandbox/till.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/log.h"
#include "game/services/sandbox/sheet.h"
#include "game/shell/amount_text.h"
#include "game/shell/configurations.h"
#include "game/shell/data_file.h"
#include "protocol/messages/shop.h"
#include "protocol/sandbox.h"
#include "protocol/store_products.h"

namespace rozu::sandbox {
namespace {

struct PackLook {
  std::string_view picture;
  std::string_view goods;
};

/// By PackKind, and by Store.
constexpr std::array<PackLook, 3> kPackLooks = {
    {{"img_chip", "Chips"}, {"img_cny", "Gems"}, {"img_ticket", "Tickets"}}};
constexpr std::array<std::string_view, 3> kStoreNames = {"Google Play", "the App Store", "PayPal"};
constexpr double kProductWidth = 320;
constexpr double kLineWidth = 496;

void describe(const Sheet& sheet, const protocol::StoreProduct& product, const protocol::Credited& contents) {
  const PackLook& look = kPackLooks.at(static_cast<std::size_t>(product.kind));
  // The three amounts are added up so that one line serves each kind of pack, whichever of them it
  // fills.
  const std::string amount = toStringWithFomat(contents.gold + contents.rmb + contents.ticket);
  sheet.layout().show(look.picture);
  sheet.layout().write("txt_product", fmt::format("{} {}", amount, look.goods), "left34white").fit(kProductWidth);
  sheet.layout().write("txt_price", fmt::format("{} {}", product.price, product.currency), "left24yellow");
  const std::string_view store = kStoreNames.at(static_cast<std::size_t>(product.store));
  sheet.writeQuietly("txt_store", fmt::format("The sandbox stands in for {}.", store), "mid16white", kLineWidth);
}

}  // namespace

// Without a stored list the result is empty, so a first run needs no setup.
std::vector<Purchase> ownedPurchases(const kivo::Files& files) {
  return findDataFile<std::vector<Purchase>>(files, kPurchasesUri).value_or(std::vector<Purchase>{});
}

void Till::sell(const std::string& sku, const std::string& payload, OnSold onSold) {
  // Failures are delayed like successes, so onSold never runs inside sell. The reason is kept as a
  // bare pointer, which holds because the callers pass string literals.
  const auto fail = [this, onSold](const char* why) { later([onSold, why] { onSold(why, {}); }); };
  const auto product = protocol::findProduct(sku);
  if (!product) return fail("Item unavailable.");
  // The payload counts too: the same product bought under another payload is a different purchase
  // and does not block this one. App Store sales pass no payload, so there each product can be
  // owned once at a time.
  const auto isSame = [&](const Purchase& other) {
    return other.productId == sku && other.developerPayload == payload;
  };
  if (std::ranges::any_of(owned(), isSame)) return fail("Item already owned.");

  Sheet& sheet = Sheet::open(environment_.ui, agent_, "store", [onSold] { onSold(kCancelled, {}); });
  describe(sheet, *product, protocol::contentsOf(*product, environment_.configs.shop()));
  sheet.closeOn("btt_buy", [this, sku, payload, onSold, fail, kept = product->store != protocol::Store::Paypal] {
    // Read again on the press, as the record may have changed while the dialog was open.
    std::vector<Purchase> purchases = owned();
    const Purchase& purchase = purchases.emplace_back(newPurchase(sku, payload));
    // Stored before success is reported. If the write fails the buyer gets a failure, and the file
    // does not list a purchase that was never announced.
    if (kept && !save(purchases)) return fail("The purchase could not be stored.");
    later([onSold, purchase] { onSold(std::nullopt, purchase); });
  });
}

void Till::forget(const std::string& purchaseToken) {
  std::vector<Purchase> purchases = owned();
  const auto isThatOne = [&](const Purchase& purchase) { return purchase.purchaseToken == purchaseToken; };
  // The file is written only if something was removed, so an unknown token costs no write.
  if (std::erase_if(purchases, isThatOne) > 0 && !save(purchases)) base::log("[sandbox] a purchase stays owned");
}

Purchase Till::newPurchase(const std::string& sku, const std::string& payload) const {
  // The time times 1000 without decimals, a dot, and a random number as 16 hex digits padded with
  // zeros: a time of 12.5 and the number 255 give 12500.00000000000000ff. The random part keeps
  // apart two orders of the same moment.
  const std::string order = fmt::format("{:.0f}.{:016x}", environment_.clock.now() * 1000, environment_.random.next());
  return {.orderId = order,
          .packageName = "com.quorvane.kivogame",
          .productId = sku,
          .developerPayload = payload,
          .purchaseToken = protocol::sandbox::receiptFor(sku, order)};
}

bool Till::save(const std::vector<Purchase>& purchases) const {
  // write returns a failure, if any, hence the negation: true means saved.
  return !environment_.files.write(kPurchasesUri, protocol::toJson(purchases), base::Access::OwnerOnly);
}

}  // namespace rozu::sandbox
