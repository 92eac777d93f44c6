// Purchases made with real money, each credited once.
//
// The only receipts that this server can check are the sandbox's, so without `--sandbox` it refuses them all.

#include "protocol/messages/shop.h"
#include "protocol/sandbox.h"
#include "protocol/store_products.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

using protocol::Store;

protocol::Credited credit(World& world, UserId user, Store store, const std::string& sku, const std::string& receipt) {
  const auto product = protocol::findProduct(sku);
  if (!product || product->store != store) throw Refusal(kBadArguments);
  require(world.options.sandbox && protocol::sandbox::isReceiptFor(receipt, sku), kBadCredential);

  const protocol::Credited contents = protocol::contentsOf(*product, world.configs.shop);
  world.accounts.change(user, [&](Account& account) {
    const int added =
        world.database.run("INSERT OR IGNORE INTO purchases VALUES (?, ?, ?, ?)", receipt, user, sku, world.now());
    require(added == 1, protocol::kAlreadyCredited);
    account.gold += contents.gold;
    account.rmb += contents.rmb;
    account.ticket += contents.ticket;
  });
  return contents;
}

}  // namespace

void installRecharge(World& world) {
  world.database.define(R"(
    CREATE TABLE IF NOT EXISTS purchases (
      receipt TEXT PRIMARY KEY, user INTEGER NOT NULL, product TEXT NOT NULL, time INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS purchases_by_user ON purchases (user);)");

  // The App Store's purchases come by this command too.
  world.commands.serve<protocol::RechargeGoogle>([&world](UserId user, const auto& request) {
    if (request.receipt) return credit(world, user, Store::AppStore, request.productId, *request.receipt);
    return credit(world, user, Store::Google, request.productId, request.purchaseToken.value_or(""));
  });
  world.commands.serve<protocol::RechargePaypal>([&world](UserId user, const auto& request) {
    require(parseUserId(request.uid) == user, kBadArguments);
    return credit(world, user, Store::Paypal, request.productId, request.id);
  });
}

}  // namespace server
