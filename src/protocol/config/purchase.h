#pragma once

#include <cstdint>

#include "protocol/config/shop_catalogue.h"

// What a purchase does to a player. The server applies these to its account and the client to its copy of the record,
// whose members have the same names, so the two cannot disagree.
namespace protocol {

/// The tutorial step that stands for the first purchase in the store, and what finishing it brings.
inline constexpr int kFirstPurchaseStep = 4;
inline constexpr int kBonusTickets = 3;
inline constexpr int kBonusChalks = 3;

[[nodiscard]] bool canAfford(const auto& player, const Goods& goods) {
  return (goods.pay == Currency::Chips ? player.gold : player.rmb) >= goods.cost;
}

/// Takes the price and hands over the goods. A service of the endless mode leaves nothing in the record.
void applyPurchase(auto& player, const Goods& goods, const ShopCatalogue& catalogue) {
  (goods.pay == Currency::Chips ? player.gold : player.rmb) -= goods.cost;
  switch (goods.id.kind()) {
    case GoodsKind::Chalk:
      player.skill[goods.id.number()] += goods.num;
      break;
    case GoodsKind::Cue:
      player.cue[goods.id.number()] = 1;
      break;
    case GoodsKind::Avatar:
      player.icon[goods.id.number()] = 1;
      break;
    case GoodsKind::EnergyPack:
      player.energy_ext += goods.num;
      break;
    case GoodsKind::TicketPack:
      player.ticket += goods.num;
      break;
    case GoodsKind::LessonVideo:
      player.video[catalogue.lessonOf(goods.id)] = 1;
      break;
    default:
      break;
  }
}

/// Turns `gems` into chips at the rate of the catalogue's exchange row.
void applyExchange(auto& player, const ShopCatalogue& catalogue, std::int64_t gems) {
  player.rmb -= gems;
  player.gold += gems * catalogue.buy.num;
}

/// Whether the player has this cue, avatar or video. False for goods that can be bought again.
[[nodiscard]] bool owns(const auto& player, GoodsId id, const ShopCatalogue& catalogue) {
  const auto holds = [](const auto& owned, int key) {
    const auto found = owned.find(key);
    return found != owned.end() && found->second != 0;
  };
  if (id.kind() == GoodsKind::Cue) return holds(player.cue, id.number());
  if (id.kind() == GoodsKind::Avatar) return holds(player.icon, id.number());
  return id.kind() == GoodsKind::LessonVideo && holds(player.video, catalogue.lessonOf(id));
}

/// The member of `player` that holds the number of the cue or the avatar in use.
[[nodiscard]] auto& inUse(auto& player, GoodsKind kind) {
  return kind == GoodsKind::Cue ? player.current_cue : player.current_icon;
}

void applyFirstPurchaseBonus(auto& player) {
  player.ticket += kBonusTickets;
  for (int chalk = 1; chalk <= kChalkKinds; ++chalk) player.skill[chalk] += kBonusChalks;
  player.cue[kExclusiveCue] = 1;
}

}  // namespace protocol
