#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/config/goods.h"

namespace protocol {

/// Something bought inside the game with chips or gems.
struct Goods {
  GoodsId id;
  Currency pay = Currency::Chips;
  std::int64_t cost = 0;
  /// Chalks, energy or tickets granted; for the exchange, chips per gem.
  int num = 1;
};

/// A pack of chips or gems bought in the platform's store.
struct StorePack {
  GoodsId id;
  /// The price as shown on the pack, in dollars: "1.99".
  std::string cost;
  std::int64_t num = 0;
};

/// The configuration "shop". Lists are in display order, and their lengths are checked on loading.
struct ShopCatalogue {
  static constexpr int kStorePacks = 6;
  static constexpr int kGemShopPacks = 4;
  static constexpr int kRevives = 5;

  std::vector<Goods> cue;
  std::vector<Goods> icon;
  /// One pack for each chalk.
  std::vector<Goods> skill;
  /// Six chip packs and six gem packs, by pack position.
  std::vector<StorePack> gold;
  std::vector<StorePack> rmb;
  /// Four packs each.
  std::vector<Goods> energy;
  std::vector<Goods> ticket;
  /// The gems-to-chips exchange, sent with "shop.pay".
  Goods buy;
  /// Five revives, then the first and every later refresh of the table.
  std::vector<Goods> endless;
  /// By lesson id. A lesson without an entry shows its video for free.
  std::map<int, Goods> video;

  /// What "shop.buy" sells under `id`, or null: never a store pack, nor the exchange.
  [[nodiscard]] const Goods* find(GoodsId id) const;

  /// The lesson whose video is sold under `id`, or 0.
  [[nodiscard]] int lessonOf(GoodsId id) const;

  /// The fewest gems whose exchange brings at least `chips`.
  [[nodiscard]] std::int64_t gemsFor(std::int64_t chips) const;
};

}  // namespace protocol
