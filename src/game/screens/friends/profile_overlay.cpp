/*
 * Fills a full-screen profile with a player's figures, balances and awards, and leads to the shop
 * and the name dialog. The sliding page holds the touches until it has arrived and then calls
 * `bindButtons`; the text is already written by then, as the constructor runs `refresh` at once.
 * Both ways out to another view lock the stage, and their callbacks unlock it and refresh.
 */
#include "game/screens/friends/profile_overlay.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/dialogs/faces.h"
#include "game/net/network.h"
#include "game/screens/friends/change_name_dialog.h"
#include "game/screens/friends/player_figures.h"

namespace rozu {
namespace {

constexpr int kTopGrade = 4;
constexpr double kLevelWidth = 30;
constexpr double kNameWidth = 220;
constexpr double kBalanceWidth = 160;

}  // namespace

// `page_` is built last because it slides `layout_`, which in turn is loaded on `agent_`.
ProfileOverlay::ProfileOverlay(Client& client, base::Agent agent, routes::Profile route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      layout_(client.ui.load("mode_bigpersonalinfo", agent_)),
      page_(client, layout_, [this] { bindButtons(); }) {
  refresh();
}

void ProfileOverlay::bindButtons() {
  layout_.registerSelectors({
      {"bt_back", [this] { close(); }},
      {"bt_addiconmoney", [this] { openShop(routes::Shop::Tab::Chips); }},
      {"bt_changeface", [this] { openShop(routes::Shop::Tab::Avatars); }},
      {"bt_changename", [this] { changeName(); }},
  });
}

void ProfileOverlay::refresh() const {
  // A record that came with the route takes precedence at every refresh; `userinfo` serves when
  // there is none.
  const protocol::OwnRecord player = route_.player.value_or(client_.userinfo);
  layout_.write("txt_level", std::to_string(player.level), "mid24black").fit(kLevelWidth);
  layout_.write("txt_wins", std::to_string(player.info.win), "left30white");
  layout_.write("txt_clearance", std::to_string(player.info.perfect), "left30white");
  layout_.write("txt_winrate", fmt::format("{}%", winRate(player.info)), "left30white");
  layout_.write("txt_name", player.nickname, "mid26white").fit(kNameWidth);
  layout_.write("txt_money", std::to_string(player.gold), "mid24brown1").fit(kBalanceWidth);
  layout_.write("txt_cny", std::to_string(player.rmb), "mid24brown1").fit(kBalanceWidth);

  // The avatar alone: this screen never shows a Facebook picture.
  protocol::PlayerRecord face;
  face.current_icon = player.current_icon;
  client_.faces.newFace(agent_, layout_.node("img_face"), face);

  showAward("cup", 'c', route_.challengetitlecup);
  showAward("medal", 's', route_.schooltitlecup);
}

void ProfileOverlay::showAward(std::string_view kind, char starPrefix, int grade) const {
  // Clamped so that the name stays within frames 0 to 4. For "cup", 'c' and grade 2, the frame is
  // "ui_img_cup_cup2.png", stars `img_cstar1` and `img_cstar2` show, and 3 and 4 are hidden. Grade
  // 6 gives frame 4 and all four stars.
  const std::string frame = fmt::format("ui_img_cup_{}{}.png", kind, std::clamp(grade, 0, kTopGrade));
  layout_.node(fmt::format("img_{}", kind)).changeAction(frame);
  for (int star = 1; star <= kTopGrade; ++star)
    layout_.show(fmt::format("img_{}star{}", starPrefix, star), star <= grade);
}

void ProfileOverlay::openShop(routes::Shop::Tab tab) const {
  layout_.stage().lock();
  routes::Shop shop;
  shop.mode = tab;
  // The lock taken above lasts until the shop closes. This screen is redrawn before the event
  // tells other listeners.
  shop.onClose = [this] {
    layout_.stage().unlock();
    refresh();
    client_.network.updateInfoEvent();
  };
  client_.navigator.open(agent_, std::move(shop));
}

void ProfileOverlay::changeName() const {
  layout_.stage().lock();
  ChangeNameDialog::open(client_, agent_, [this] {
    layout_.stage().unlock();
    refresh();
  });
}

void ProfileOverlay::close() const {
  page_.leave([this] {
    agent_.remove();
    route_.onClose();
  });
}

}  // namespace rozu
