/*
 * Builds one row of the cue or avatar list from a layout whose node names differ by kind. The
 * constructor fills in the texts, the closed picture and the buttons, and `refresh` then picks the
 * state from the player's record. The large picture waits for `prepareOpenLook`, which the list
 * calls before it opens the row.
 */
#include "game/screens/shop/goods_row.h"

#include <utility>

#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/dialogs/pack_picture.h"
#include "game/net/user_info.h"
#include "game/screens/shop/checkout.h"
#include "game/screens/shop/grids.h"
#include "game/shell/configurations.h"
#include "protocol/config/purchase.h"

namespace rozu {
namespace {

constexpr std::string_view kBuy = "btf_midbt28green__BUY";
constexpr std::string_view kUse = "btf_midbt28blue__USE";
constexpr std::string_view kInUse = "btf_midbt28gray__IN-USE";
constexpr double kInUseBrightness = 0.6;

}  // namespace

// `named` reads `id_`, so `id_` must be initialised before `layout_`, as the order of the members
// in the class ensures.
GoodsRow::GoodsRow(const ShopWindow& window, Checkout& checkout, const kivo::Node& container,
                   const protocol::Goods& goods, const ShopItem& texts)
    : client_(window.client()),
      id_(goods.id),
      layout_(client_.ui.load(named("class_shop{}level"), container, window.agent())) {
  showPicture(named("img_{}_on"));
  showCurrency(layout_, "img_money_on", goods.pay);
  writeTexts(goods, texts);
  // The goods are copied into the handler, so the button doesn't depend on the constructor's
  // argument staying alive.
  layout_.on(kBuy, [&checkout, goods] { checkout.buy(goods); });
  layout_.on(kUse, [&checkout, id = id_] { checkout.use(id); });
  refresh();
}

// "txt_{}name_on" becomes "txt_cuename_on" for a cue and "txt_facename_on" for an avatar. The
// pattern arrives as an argument, so fmt can't check it at compile time and needs `runtime`.
std::string GoodsRow::named(std::string_view pattern) const {
  return fmt::format(fmt::runtime(pattern), isCue() ? "cue" : "face");
}

void GoodsRow::writeTexts(const protocol::Goods& goods, const ShopItem& texts) const {
  layout_.write("txt_money_on", std::to_string(goods.cost), "right24yellow");
  layout_.write(named("txt_{}name_on"), texts.txt_itemname, "left");
  layout_.write("txt_describe", texts.txt_describe, "left");
  if (isCue()) {
    layout_.write("txt_trigger", texts.txt_trigger.value_or(""), "left");
  } else {
    layout_.write("txt_facename_off", texts.txt_itemname, "left");
  }
  layout_.write("txt_level_buy", "BUY", "mid24green2");
  layout_.write("txt_level_use", "USE", "mid24blue2");
  layout_.write(named("txt_{}light_on"), "USING", "mid24white2");
}

// `holder` is a finished node name, and the kind and number choose the file: cue 7 loads
// img_cue7.png.
void GoodsRow::showPicture(std::string_view holder) const {
  const std::string uri = isCue() ? fmt::format("res://ani/img_cue/img_cue{}.png", id_.number())
                                  : fmt::format("res://ani/img_head/img_face{}.png", id_.number());
  showPackPicture(client_.engine, client_.packs, layout_.agent(), layout_.node(holder), uri);
}

void GoodsRow::prepareOpenLook() {
  // The exchange lets the first opening through and no later one, so the large picture is
  // requested once per row.
  if (!std::exchange(hasOpened_, true)) showPicture(named("img_{}_off"));
}

void GoodsRow::refresh() const {
  const bool owned = protocol::owns(client_.userinfo, id_, client_.configs.shop());
  // Use counts only for owned goods, so exactly one of the three groups below is shown: buy, use
  // or in use. Each call also hides its group when the state doesn't apply, which lets `refresh`
  // run again after any change.
  const bool inUse = owned && protocol::inUse(client_.userinfo, id_.kind()) == id_.number();
  const auto show = [this](std::initializer_list<std::string_view> names, bool shown) {
    for (const std::string_view name : names) layout_.show(name, shown);
  };
  show({kBuy, "txt_level_buy", "layer_hide_on"}, !owned);
  show({kUse, "txt_level_use", "img_own_on"}, owned && !inUse);
  show({kInUse, named("txt_{}light_on"), named("img_{}light_on")}, inUse);
  layout_.node("bt_on").setBrightness(inUse ? kInUseBrightness : 1);
}

}  // namespace rozu
