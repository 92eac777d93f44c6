/*
 * Fills the numbered slots of a shop layout with store packs or chalks and connects their buy
 * buttons. Node names are put together from a word and a slot number counted from 1, so the layout
 * must have a slot for each catalogue entry. Pack buttons hand their position to the caller, while
 * chalk buttons go straight to `Checkout`. Chalk stocks are drawn once and again on each update of
 * the player's record.
 */
#include "game/screens/shop/grids.h"

#include <string>

#include <fmt/core.h>

#include "game/client/client.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/pack_picture.h"
#include "game/net/network.h"
#include "game/screens/shop/checkout.h"
#include "game/shell/configurations.h"

namespace rozu {
namespace {

/// The words that the names of a grid's nodes are made of.
struct PackNames {
  std::string_view goods;
  std::string_view priceCaption;
  std::string_view buttonStyle;
};
// The caption names follow no common pattern with `goods`, so they are spelled out here.
constexpr PackNames kChipNames{"chip", "txt_clip_price_font", "midbt28green"};
constexpr PackNames kGemNames{"gem", "txt_gem_price_font", "midbt28yellow"};

/// From here on a stock needs the wide frame.
constexpr int kLargeStock = 100;

std::string numbered(std::string_view name, int number) { return fmt::format("{}{}", name, number); }

void showPicture(const ShopWindow& window, const std::string& holder, const std::string& name) {
  const Client& client = window.client();
  showPackPicture(client.engine, client.packs, window.agent(), window.layout().node(holder),
                  fmt::format("res://ani/img_shop/{}.png", name));
}

void showStocks(const ShopWindow& window) {
  const Client& client = window.client();
  const kivo::Layout& layout = window.layout();
  // Chalks count from 1 in the player's record and in the node names.
  for (int chalk = 1; chalk <= protocol::kChalkKinds; ++chalk) {
    const int stock = client.userinfo.skill[chalk];
    client.artText.setWords(layout.node(numbered("txt_skill_num", chalk)), std::to_string(stock), glyphs::money());
    // One of the two frames is always shown: a stock of 99 takes the `_s` frame and 100 the `_b`
    // one.
    layout.show(fmt::format("img_skillframe{}_b", chalk), stock >= kLargeStock);
    layout.show(fmt::format("img_skillframe{}_s", chalk), stock < kLargeStock);
  }
}

}  // namespace

void fillPackGrid(const ShopWindow& window, protocol::PackKind kind, const std::function<void(int)>& onBuy) {
  const kivo::Layout& layout = window.layout();
  const protocol::ShopCatalogue& catalogue = window.client().configs.shop();
  const bool chips = kind == protocol::PackKind::Chip;
  const PackNames& names = chips ? kChipNames : kGemNames;

  int position = 0;
  for (const protocol::StorePack& pack : chips ? catalogue.gold : catalogue.rmb) {
    // The second chip pack has the slot "chip2", the picture ui_shop_chip2.png and the button
    // "btf_midbt28green_chip2__BUY". Its amount goes to "txt_chipmoney2".
    const std::string slot = numbered(names.goods, ++position);
    showPicture(window, "img_" + slot, "ui_shop_" + slot);
    layout.write(fmt::format("txt_{}money{}", names.goods, position), std::to_string(pack.num), "left24yellow");
    layout.write(fmt::format("txt_{}price{}", names.goods, position), pack.cost, "left24yellow");
    layout.write(numbered(names.priceCaption, position), "Price", "mid");
    // Both captures are copies: `position` changes with the next pack, and `onBuy` may refer to a
    // temporary of the caller.
    layout.on(fmt::format("btf_{}_{}__BUY", names.buttonStyle, slot), [onBuy, position] { onBuy(position); });
  }
}

void fillChalkGrid(const ShopWindow& window, Checkout& checkout, const std::vector<ShopItem>& texts) {
  const kivo::Layout& layout = window.layout();
  for (std::size_t slot = 0; slot < protocol::kChalkKinds; ++slot) {
    // The catalogue and the texts count from 0, unlike the nodes, so slot 0 fills the nodes of
    // chalk 1. Both lists need an entry for each chalk, or `at` throws.
    const protocol::Goods& pack = window.client().configs.shop().skill.at(slot);
    const int chalk = static_cast<int>(slot) + 1;
    showPicture(window, numbered("img_skill", chalk), numbered("ui_shoplevel_skillicon", chalk));
    showCurrency(layout, numbered("img_skill_money", chalk), pack.pay);
    layout.write(numbered("txt_skillname", chalk), texts.at(slot).txt_itemname, "mid30white");
    layout.write(numbered("txt_skilldescribe", chalk), texts.at(slot).txt_describe, "mid14white");
    layout.write(numbered("txt_buyskill", chalk), numbered("x", pack.num), "mid30white1");
    layout.write(numbered("txt_skill_price_font", chalk), "Price", "mid");
    layout.write(numbered("txt_price", chalk), std::to_string(pack.cost), "left24yellow");
    // `pack` refers to the catalogue's own element, not to a copy, so the catalogue entry and the
    // checkout must both outlast the button.
    layout.on(fmt::format("btf_midbt28green_skill{}__BUY", chalk), [&checkout, &pack] { checkout.buy(pack); });
  }
  showStocks(window);
  // The listener keeps a reference to the window, which must stay where it is for as long as its
  // agent listens.
  window.agent().listen(window.client().network.updateInfoEvent, [&window] { showStocks(window); });
}

void showCurrency(const kivo::Layout& layout, std::string_view icon, protocol::Currency currency) {
  layout.node(icon).changeAction(currency == protocol::Currency::Chips ? "ui_public_chipbg.png" : "ui_public_cny.png");
}

}  // namespace rozu
