/*
 * Finds goods by a linear search through the catalogue's lists, and turns an amount of chips into
 * gems.
 */
#include "protocol/config/shop_catalogue.h"

#include <algorithm>

namespace protocol {

const Goods* ShopCatalogue::find(GoodsId id) const {
  for (const auto* list : {&cue, &icon, &skill, &energy, &ticket, &endless}) {
    const auto found = std::ranges::find(*list, id, &Goods::id);
    if (found != list->end()) return &*found;
  }
  for (const auto& [lesson, goods] : video) {
    if (goods.id == id) return &goods;
  }
  return nullptr;
}

int ShopCatalogue::lessonOf(GoodsId id) const {
  const auto found = std::ranges::find_if(video, [id](const auto& entry) { return entry.second.id == id; });
  return found == video.end() ? 0 : found->first;
}

std::int64_t ShopCatalogue::gemsFor(std::int64_t chips) const {
  // Rounds up: at 100 chips per gem, 101 chips take (101 + 99) / 100 = 2 gems. `buy.num` must be
  // above 0.
  return chips <= 0 ? 0 : (chips + buy.num - 1) / buy.num;
}

}  // namespace protocol
