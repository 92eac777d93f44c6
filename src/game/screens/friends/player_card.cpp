/*
 * Shows one player's record on a card that slides up and later slides down again. The constructor
 * fills the card through `refresh` while the stage is locked; `opened` then releases the lock,
 * binds the buttons and listens for `updateInfoEvent`, which runs `refresh` again. What the
 * buttons start takes the lock too and gives it back when it ends. The record on show is
 * `player_`, which `refresh` overwrites from `client_.userinfo` when the ids match.
 */
#include "game/screens/friends/player_card.h"

#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/player_labels.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/tips.h"
#include "game/dialogs/waiting.h"
#include "game/net/network.h"
#include "game/screens/friends/change_name_dialog.h"
#include "game/screens/friends/player_figures.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/locale.h"
#include "game/shell/routes/shop.h"
#include "game/shell/sounds.h"
#include "game/shell/tweens.h"

namespace rozu {
namespace {

constexpr const char* kSwoosh = "pool_ingame_swoosh";
constexpr double kNameSize = 24;
constexpr double kNameWidth = 184;
constexpr std::string_view kSmallFigure = "left22yellow";

}  // namespace

// An aggregate, so a caller may give just the node and the value. The views must point at text
// that outlives the counting, as the literals used here do.
struct PlayerCard::Figure {
  std::string_view node;
  int value = 0;
  std::string_view style = "left30white";
  std::string_view unit = {};
};

PlayerCard::PlayerCard(Client& client, base::Agent agent, routes::PlayerCard route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      player_(route_.player.value_or(client.userinfo)),
      layout_(client.ui.load("mode_personalinfo", agent_)) {
  layout_.stage().lock();
  layout_.show("layer_setting", route_.setting);
  // The request is made by id, so a player without one is not asked for.
  if (!route_.setting && !player_._id.empty()) fetchRecord();
  refresh();

  client_.sounds.playSound(kSwoosh);
  // Kept because `close` plays "down" on this same action.
  motion_ =
      layout_.play("data/action/menu", "up", {{"mask", "layer_mask"}, {"layer", "layer_bg"}}, [this] { opened(); });
}

bool PlayerCard::isOwn() const { return player_._id == client_.userinfo._id; }

bool PlayerCard::isFriend() const {
  const FriendList& friends = client_.services.friendList;
  // Being on either list is enough. `facebook` is tested before its id is read, since a player may
  // have none.
  return friends.isTrevloFriend(player_._id) || (player_.facebook && friends.isFacebookFriend(player_.facebook->id));
}

void PlayerCard::opened() {
  layout_.stage().unlock();
  layout_.registerSelectors({
      {"btt_back", [this] { close(); }},
      {"btt_addfriend", [this] { addFriend(); }},
      {"btt_changename", [this] { changeName(); }},
      {"btt_changeface", [this] { changeFace(); }},
  });
  listening_ = agent_.listen(client_.network.updateInfoEvent, [this] { refresh(); });
}

void PlayerCard::fetchRecord() {
  const kivo::Effect spinner = flower(client_.ui, layout_.node("layer_update"), agent_);
  client_.network.user.getFriendUserInfo(player_._id, agent_.guard([this, spinner](const protocol::PlayerReply& reply) {
    spinner.remove();
    if (!reply.err) player_ = reply;
  }));
}

void PlayerCard::refresh() {
  // Copied anew each time, so that a changed name shows when the callback in `changeName` gets
  // here.
  if (isOwn()) player_ = client_.userinfo;
  client_.faces.newFace(agent_, layout_.node("img_face"), player_);
  writePlayerName(client_.engine, layout_.node("txt_name"), client_.locale.toNickname(player_), kNameWidth,
                  kivo::TextAnchor::Mid, kNameSize);
  showFigures();
  offerFriendship(!isOwn() && !player_.isAI && !isFriend());
}

void PlayerCard::showFigures() {
  // A new child for each refresh, so that counts begun by the previous one do not go on writing to
  // the same nodes.
  counting_ = agent_.child();
  const bool countUp = !route_.setting;
  const protocol::PlayStatistics& info = player_.info;
  for (const Figure& figure : std::initializer_list<Figure>{
           {"txt_level", player_.level, "mid18black"},
           {"txt_wins", info.win},
           {"txt_total", info.win},
           {"txt_clearance", info.perfect},
           {"txt_streak", info.win_con},
           {"txt_potted", info.inhole},
           {"txt_star", player_.schoolstars, kSmallFigure},
           {"txt_challenge", player_.weeklyScore().curscore},
       }) {
    showFigure(figure, countUp);
  }

  // `exchange` returns the old value, so `first` is true in the first refresh alone. The two
  // figures below count up just then and are later written at once, while those above count again
  // at each refresh unless `setting` is on.
  const bool first = !std::exchange(refreshedBefore_, true);
  showFigure({"txt_cup", lessonCups(player_), kSmallFigure}, countUp && first);
  showFigure({.node = "txt_winrate", .value = winRate(info), .unit = "%"}, countUp && first);
}

void PlayerCard::showFigure(const Figure& figure, bool countUp) const {
  // Holds `figure` by copy, because the counting goes on after the caller's temporary is gone.
  const auto write = [this, figure](std::int64_t value, double /*scale*/) {
    layout_.write(figure.node, fmt::format("{}{}", value, figure.unit), figure.style);
  };
  // A win rate of 63 that counts up starts as "0%" and ends as "63%"; otherwise "63%" is written
  // straight away.
  write(countUp ? 0 : figure.value, 1);
  if (countUp) updateText(counting_, 0, figure.value, write);
}

void PlayerCard::offerFriendship(bool offered) const {
  layout_.show("layer_addfriend", offered);
  // Without `setting`, exactly one of the two layers shows; with it, the emblem stays hidden
  // either way.
  layout_.show("layer_emblem", !offered && !route_.setting);
}

void PlayerCard::addFriend() const {
  // A `clubIndex` of 3 is logged as "Club3", and a card without one as "ok".
  const std::string label = route_.clubIndex ? fmt::format("Club{}", *route_.clubIndex) : "ok";
  client_.analytics.sendEvent("Rozu Club", "Add Friend", label);
  layout_.stage().lock();
  client_.network.friends.add(player_._id, agent_.guard([this](const protocol::Reply& reply) {
    // Unlocked before the reply is judged, so that a refusal gives the touches back too.
    layout_.stage().unlock();
    if (!reply.ok) return;
    offerFriendship(false);
    client_.services.friendList.updateTrevloFriendList({});
    client_.tips.show(TipId::FriendAdded);
  }));
}

void PlayerCard::changeName() {
  layout_.stage().lock();
  ChangeNameDialog::open(client_, agent_, [this] {
    layout_.stage().unlock();
    refresh();
  });
  client_.network.updateInfoEvent();
}

void PlayerCard::changeFace() const {
  layout_.stage().lock();
  routes::Shop shop;
  shop.mode = routes::Shop::Tab::Avatars;
  shop.onClose = [this] { layout_.stage().unlock(); };
  client_.navigator.open(agent_, std::move(shop));
  client_.network.updateInfoEvent();
}

void PlayerCard::close() {
  // Cancelled first, so that an update during the slide does not refresh a card that is leaving.
  listening_.cancel();
  layout_.stage().lock();
  client_.sounds.playSound(kSwoosh);
  motion_.playAction("down", [this] {
    agent_.remove();
    route_.onClose();
  });
}

}  // namespace rozu
