// Goods sold for chips and gems. What is sold for money is in recharge.cpp.

#include "protocol/messages/shop.h"

#include "protocol/config/purchase.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

using protocol::GoodsId;
using protocol::GoodsKind;
using protocol::ShopCatalogue;

// An id missing from the catalogue is refused as kBadArguments and goods already owned as kNotDue,
// both before applyPurchase() is handed the account.
void buy(Account& account, GoodsId id, const ShopCatalogue& catalogue) {
  const protocol::Goods* goods = catalogue.find(id);
  if (goods == nullptr) throw Refusal(kBadArguments);
  require(!protocol::owns(account, id, catalogue), kNotDue);
  protocol::applyPurchase(account, *goods, catalogue);
}

// The kind is checked first, so inUse() is asked only for the slot of a cue or an avatar; the
// number put there replaces the one before.
void use(Account& account, GoodsId id, const ShopCatalogue& catalogue) {
  require(id.kind() == GoodsKind::Cue || id.kind() == GoodsKind::Avatar, kBadArguments);
  require(protocol::owns(account, id, catalogue), kNotDue);
  protocol::inUse(account, id.kind()) = id.number();
}

// Only the catalogue's `buy` entry is accepted, and a count of zero or below stops here rather
// than reach applyExchange().
void exchange(Account& account, GoodsId id, std::int64_t gems, const ShopCatalogue& catalogue) {
  require(id == catalogue.buy.id && gems > 0, kBadArguments);
  protocol::applyExchange(account, catalogue, gems);
}

}  // namespace

// The handlers hold `world` by reference, so it must outlive them, and they read its catalogue
// anew at each request.
void installShop(World& world) {
  world.commands.serve<protocol::ShopBuy>([&world](UserId user, const auto& request) {
    world.accounts.change(user, [&](Account& account) { buy(account, {request.id}, world.configs.shop); });
  });
  world.commands.serve<protocol::ShopUse>([&world](UserId user, const auto& request) {
    world.accounts.change(user, [&](Account& account) { use(account, {request.id}, world.configs.shop); });
  });
  world.commands.serve<protocol::ShopPay>([&world](UserId user, const auto& request) {
    world.accounts.change(user,
                          [&](Account& account) { exchange(account, {request.id}, request.num, world.configs.shop); });
  });
}

}  // namespace server
