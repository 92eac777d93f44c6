/*
 * Builds the bar out of sight above its place with the stage locked, slides it in, and unlocks
 * touches, binds the buttons and starts to follow the player's record when the slide has ended.
 * From then on `updateView` redraws the bar at each `updateInfoEvent` until `leave`. Opening the
 * player card or the shop locks the screen through `father_`, and closing it unlocks the screen
 * again. The balances last shown live in `client_.network.userinfoRecord`, outside the bar, so
 * counting resumes from them even in a bar built later.
 */
#include "game/client/top_bar.h"

#include <algorithm>
#include <string>

#include "base/random.h"
#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/dialogs/faces.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/shell/configurations.h"
#include "game/shell/locale.h"
#include "game/shell/routes/friends.h"
#include "game/shell/screen_mode.h"
#include "game/shell/tweens.h"

namespace rozu {
namespace {

constexpr base::Seconds kSlideTime = 0.1;
constexpr double kSlideHeight = 100;

constexpr kivo::Box kExpWindow{-50, -50, 200, 200};
constexpr double kExpTravel = 100;
constexpr double kNicknameSize = 20;
constexpr double kNicknameRoom = 220;
constexpr double kBalanceRoom = 112;

constexpr base::Seconds kFirstTwinkle = 3;
constexpr base::Seconds kShortestTwinklePause = 2;
constexpr base::Seconds kTwinklePauseSpread = 3;
constexpr int kStarCount = 3;

}  // namespace

TopBar& TopBar::open(Client& client, const base::Agent& opener, Father father, std::function<void()> onBuilt) {
  const base::Agent agent = opener.child();
  return agent.make<TopBar>(client, agent, std::move(father), std::move(onBuilt));
}

TopBar::TopBar(Client& client, base::Agent agent, Father father, std::function<void()> onBuilt)
    : client_(client),
      agent_(std::move(agent)),
      father_(std::move(father)),
      layout_(client.ui.load("mode_public_ui", agent_)),
      twinkle_(layout_.player("data/action/select_flag_star")),
      expHome_(layout_.node("img_personexp").x()) {
  // Undone by `goLive` when the slide in has ended.
  stage().lock();
  fitScreen();
  // Read after `fitScreen`, which shifts `layer_up` on a pad. Both slides are measured from this
  // height.
  restingY_ = layout_.node("layer_up").y();
  layout_.node("layer_up").setY(restingY_ - kSlideHeight);
  layout_.node("layer_personexp").addClip(kExpWindow);
  twinkle("btt_shop", 1, kFirstTwinkle);
  updateView();

  // A zero timer instead of a direct call lets `open` return first, so the opener already holds
  // its reference to the bar when `onBuilt` runs.
  slide_ = agent_.setTimeout(0, [this, onBuilt = std::move(onBuilt)] {
    slideIn();
    if (onBuilt) onBuilt();
  });
}

void TopBar::fitScreen() const {
  const ScreenMode& mode = client_.screenMode;
  if (mode.isPad()) shiftToEdges(layout_, {0, mode.heightModify}, {{"layer_up", -1}, {"layer_star", -1}});
  // Unequal factors spread the four buttons apart instead of moving the row as one. The outer pair
  // takes 1.6 shares to either side, the inner pair about half a share.
  if (mode.isPhone5()) {
    shiftToEdges(layout_, {mode.widthModify, 0},
                 {{"btt_person", -1.6}, {"btt_shop", -0.55}, {"btt_cny", 0.5}, {"btt_cue", 1.6}});
  }
}

void TopBar::slideIn() {
  // `slide_` is one slot for the opening timer and for both slides, so a new movement takes the
  // place of the one before.
  slide_ = kivo::transition::moveTo(agent_, layout_.node("layer_up"), kSlideTime, {0, restingY_}, [this] { goLive(); });
}

void TopBar::goLive() {
  using Tab = routes::Shop::Tab;
  stage().unlock();
  layout_.show("layer_star");
  layout_.registerSelectors({
      {"btt_person", [this] { openPlayerCard(); }},
      {"btt_cny", [this] { openShop(Tab::Gems, "Touch Gem Button"); }},
      {"btt_shop", [this] { openShop(Tab::Chips, "Touch Chip Button"); }},
      {"btt_cue", [this] { openShop(Tab::Cues, "Touch Shop Button"); }},
  });
  listening_ = agent_.listen(client_.network.updateInfoEvent, [this] { updateView(); });
}

void TopBar::leave() {
  // The slide moves `layer_up` alone, so the star's layer is hidden at once.
  layout_.hide("layer_star");
  listening_.cancel();
  slide_ = kivo::transition::moveTo(agent_, layout_.node("layer_up"), kSlideTime, {0, restingY_ - kSlideHeight});
}

void TopBar::disableButtons() const {
  // These are the `Button` widgets. The `btt_` names elsewhere are used for positions and touch
  // selectors.
  for (const auto* name : {"bt_person", "bt_cny", "bt_shop", "bt_cue"}) {
    layout_.get<kivo::Button>(name).setEnabled(false);
  }
}

void TopBar::updateView() {
  const UserInfo& player = client_.userinfo;
  // Until the record is loaded, the layout's own contents stay. An update event after `goLive`
  // fills them in.
  if (!player.loaded()) return;
  client_.faces.newFace(agent_, layout_.node("img_face"), player);
  layout_.write("txt_level", std::to_string(player.level), "mid18brown").fit(20);
  showNickname();

  ShownBalances& shown = client_.network.userinfoRecord;
  countUp("txt_money", shown.gold, player.gold);
  countUp("txt_cny", shown.rmb, player.rmb);

  // Experience may exceed the need while a level waits to be claimed.
  const double share = static_cast<double>(player.exp) / static_cast<double>(client_.configs.exp().need(player.level));
  // The picture slides behind the fixed clip. With 30 of 120 points the share is 0.25 and it
  // stands 75 left of home; at a full share it stands at home.
  layout_.node("img_personexp").setX(expHome_ - kExpTravel * (1 - std::clamp(share, 0.0, 1.0)));
}

void TopBar::showNickname() {
  const std::string name = client_.locale.toNickname(client_.userinfo);
  const kivo::Node holder = layout_.node("fnt_name");
  // `updateView` runs many times in a bar's life, so a living nickname is rewritten instead of
  // adding another to the holder. It is fitted again either way, as the new name may be longer.
  if (nickname_.alive()) {
    nickname_.setText(name);
  } else {
    nickname_ = newNickname(client_.engine, holder, name, kivo::TextAnchor::Left);
  }
  nickname_.fit(kNicknameSize, kNicknameRoom);
  holder.show();
}

// `text` is captured as a view by a callback that may outlive this call, so it must point to
// lasting characters, such as the literals passed here.
void TopBar::countUp(std::string_view text, std::int64_t& shown, std::int64_t balance) const {
  const auto write = [this, text](std::int64_t value, double /*pulse*/) {
    layout_.write(text, std::to_string(value), "right22yellow").fit(kBalanceRoom);
  };
  write(shown, 1);
  // The record takes the new balance before the counting is done. From 500 to 800, the text shows
  // 500 at once, `updateText` gets 500 and 800, and `shown` is already 800, so a further update
  // starts from 800.
  updateText(agent_, std::exchange(shown, balance), balance, write);
}

// Moves the star to the button at once and plays it after `delay`. The next round is planned when
// the action ends, so the layer is not moved under a star still playing.
void TopBar::twinkle(std::string_view button, int star, base::Seconds delay) {
  layout_.node("layer_star").setX(layout_.node(button).x());
  agent_.setTimeout(delay, [this, star] {
    twinkle_.playAction("star" + std::to_string(star), [this] {
      const base::Seconds extra = client_.random.real(0, kTwinklePauseSpread);
      const int next = client_.random.between(1, kStarCount);
      // One draw sets both the pause and the place. An extra of 1 gives `btt_shop` after 3
      // seconds, an extra of 2 gives `btt_cny` after 4.
      twinkle(extra < kTwinklePauseSpread / 2 ? "btt_shop" : "btt_cny", next, kShortestTwinklePause + extra);
    });
  });
}

void TopBar::openPlayerCard() {
  father_.lockCCB();
  client_.analytics.setScreen("Main Player Info Screen");
  client_.analytics.sendEvent("Main Menu", "Touch Player Info Button");
  routes::PlayerCard card;
  card.setting = true;
  card.onClose = [this] {
    father_.unlockCCB();
    updateView();
  };
  client_.navigator.open(agent_, std::move(card));
}

void TopBar::openShop(routes::Shop::Tab tab, std::string_view event) const {
  father_.lockCCB();
  client_.analytics.sendEvent("Main Menu", event);
  routes::Shop shop;
  shop.mode = tab;
  shop.onClose = father_.unlockCCB;
  // The cue shop gets a copy of the background node to hide and show, so these callbacks do not
  // depend on the bar.
  if (tab == routes::Shop::Tab::Cues) {
    shop.removeFatherBG = [covered = father_.layer_bg] { covered.hide(); };
    shop.addFatherBG = [covered = father_.layer_bg] { covered.show(); };
  }
  client_.navigator.open(agent_, std::move(shop));
  // Raises the event by hand, so its listeners, this bar among them, refresh as the shop opens.
  client_.network.updateInfoEvent();
}

}  // namespace rozu
