/*
 * Feeds made-up reports to the analytics service in one pass: endless levels and scores, a sale
 * for each kind of goods, then invitations, chalks and endings. The ids and prices of the sales
 * come from the shop catalogue that is passed in, while the rest is fixed text or counted in
 * loops.
 */
#include "game/screens/dev/boots/analytics_samples.h"

#include <fmt/format.h>

#include "game/services/analytics.h"
#include "protocol/config/purchase.h"
#include "protocol/config/shop_catalogue.h"

namespace rozu {
namespace {

using protocol::Goods;

constexpr int kEndlessLevels = 11;
constexpr int kScorePerLevel = 1000;

// One sale makes three reports. The transaction and its item carry the same name, such as
// "sample-cue", which links them.
void sendSale(const Analytics& analytics, std::string_view kind, protocol::GoodsId goods, std::string_view currency,
              const std::string& cost) {
  const std::string id = std::to_string(goods.value);
  const std::string transaction = fmt::format("sample-{}", kind);
  analytics.sendEvent("shop", kind, id);
  analytics.sendTrasaction(transaction, "google play", currency, cost, "0", "0");
  analytics.sendItem(transaction, "sku", id, kind, currency, cost, "1");
}

/// The first goods of each kind stand for it.
void sendSales(const Analytics& analytics, const protocol::ShopCatalogue& shop) {
  // Goods paid in chips are reported as "gold" and those in any other currency as "rmb".
  const auto sell = [&](std::string_view kind, const Goods& goods) {
    sendSale(analytics, kind, goods.id, goods.pay == protocol::Currency::Chips ? "gold" : "rmb",
             std::to_string(goods.cost));
  };
  sell("cue", shop.cue.at(0));
  sell("icon", shop.icon.at(0));
  sell("skill", shop.skill.at(0));
  sell("energy", shop.energy.at(0));
  sell("ticket", shop.ticket.at(0));
  sell("endless", shop.endless.at(0));
  sell("buy", shop.buy);
  // The videos alone may be missing from the catalogue. The lists above and below are read with
  // `at(0)`, which throws when there is no such entry.
  if (!shop.video.empty()) sell("video", shop.video.begin()->second);
  // Gold and rmb are themselves bought with money, so they go past `sell` with a currency of their
  // own, and their cost is text already.
  sendSale(analytics, "gold", shop.gold.at(0).id, "USD", shop.gold.at(0).cost);
  sendSale(analytics, "rmb", shop.rmb.at(0).id, "USD", shop.rmb.at(0).cost);
}

}  // namespace

void sendAnalyticsSamples(const Analytics& analytics, const protocol::ShopCatalogue& shop) {
  for (int level = 1; level <= kEndlessLevels; ++level) {
    analytics.sendEvent("play", "endlessLevel", std::to_string(level));
    // Level 3 reports the score 3000.
    analytics.sendEvent("play", "endlessScore", std::to_string(kScorePerLevel * level));
  }
  sendSales(analytics, shop);
  analytics.sendEvent("play", "randomPlay", "finish");
  analytics.sendEvent("play", "InviteTrevloFriend", "user1");
  analytics.sendEvent("play", "InviteFBFriend", "user1");
  analytics.sendEvent("play", "Invite Friend", "finish");
  for (int chalk = 1; chalk <= protocol::kChalkKinds; ++chalk) {
    analytics.sendEvent("play", "use_skill", fmt::format("skill{}", chalk));
  }
  analytics.sendEvent("play", "finish", "0");
  analytics.sendEvent("play", "giveup", "0");
  analytics.sendEvent("Guide", "completed", "1");
}

}  // namespace rozu
