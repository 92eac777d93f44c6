/*
 * Loads the lobby's layout, fits it to the screen, labels and locks the mode cards, and plays the
 * slides and shines. The constructor hides layer_down1 and layer_down2, which raiseButtons and
 * raiseCards bring in later and slideAway sends off again. Both raises end at the y a layer has
 * when they are called, so they belong before slideAway, which changes it. Timers, slides and
 * scrolling run on agent_.
 */
#include "game/screens/lobby/lobby_view.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "base/random.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/net/user_info.h"
#include "game/shell/debug_switches.h"
#include "game/shell/screen_mode.h"
#include "game/shell/tweens.h"

namespace rozu {
namespace {

using kivo::Node;

struct ModeCard {
  /// What the names of its nodes are made from.
  const char* key;
  // Written whether the card is open or locked.
  const char* caption;
  const char* style;
  // The lowest level that opens the card, itself included: a level 3 player may enter "school".
  // The default of 0 leaves a card without a level gate.
  int opensAtLevel = 0;
  const char* lockText = "";
};

constexpr std::array kModeCards = {
    ModeCard{"globalclub", "One on One", "mid20yellow"},
    ModeCard{"school", "Masters of the Road", "mid20green", 3, "Lv3"},
    ModeCard{"friend", "Play with Friends", "mid20purple", 4, "lv4"},
    ModeCard{"challenge", "Peak Challenge", "mid20blue", 5, "lv5"},
};

constexpr base::Seconds kSlideTime = 0.2;
// An offset from a layer's resting y, whereas the two "gone" values below are absolute positions.
constexpr double kRise = 400;
constexpr double kButtonsGoneY = 1000;
constexpr double kCardsGoneY = 2000;

constexpr double kStripTravel = 180;
constexpr double kStripSlack = 20;
constexpr double kStripLift = 100;

constexpr double kDimmed = 0.5;
constexpr base::Seconds kShortestShinePause = 2;

/// Passes its goal by 7% and settles.
double overshoot(double progress) {
  // The sweep runs past the sine's top at 0.5π, which falls at progress 0.5 / 0.618, about 0.81.
  // There the result is 1 / sin(0.618π), about 1.07. Dividing by the sine of the full sweep makes
  // progress 1 give exactly 1, so the move still ends on its goal.
  constexpr double kSweep = 0.618 * std::numbers::pi;
  return std::sin(kSweep * progress) / std::sin(kSweep);
}

}  // namespace

// Timing of one repeating action. firstDelay is used once; later pauses are drawn between
// kShortestShinePause and longestPause, so longestPause should not be below 2.
struct LobbyView::Shine {
  const char* action;
  base::Seconds firstDelay;
  base::Seconds longestPause;
};

LobbyView::LobbyView(Client& client, base::Agent agent)
    : client_(client), agent_(std::move(agent)), layout_(client.ui.load("mode_select", agent_)) {
  layout_.show("layer_slip");
  layout_.hide("layer_down1");
  layout_.hide("layer_down2");
  fitScreen();
  showModes();
}

void LobbyView::fitScreen() const {
  const ScreenMode& mode = client_.screenMode;
  // The shades over the strip's ends stay at the view's edges, whatever its width.
  const kivo::Box view = mode.visibleBox();
  // Both offsets are zero when the view matches the design width. A view reaching 40 units further
  // on each side gives -40 and +40.
  layout_.get("img_strip_left").move({view.x, 0});
  layout_.get("img_strip_right").move({view.right() - ScreenMode::Width, 0});
  if (mode.isPad()) shiftToEdges(layout_, {0, mode.heightModify}, {{"layer_setting", 0.8}, {"img_cicada", 0.8}});
  if (!mode.isPhone5()) return;
  shiftToEdges(layout_, {mode.widthModify, 0},
               {{"menu_setting", -1.6},
                {"menu_ach", -1.4},
                {"btt_firstrecharge", -1.4},
                {"layer_notice", -1.2},
                {"layer_feedback", -1.2},
                {"btt_info", -1.2},
                {"layer_slip", -1.2},
                {"layer_punchboard", 1.4},
                {"btt_mail", 1.6},
                {"btt_freechip", 1.6},
                {"btt_fb_login", 1.6}});
}

// Runs once, from the constructor, so a level gained later does not open a card in this view. At
// level 4, "school" (3) and "friend" (4) are open and "challenge" (5) gets its lock, lock text and
// disabled button. The facebook debug switch skips the locks altogether.
void LobbyView::showModes() const {
  for (const ModeCard& card : kModeCards) {
    const std::string key = card.key;
    layout_.write("txt_" + key + "_describe", card.caption, card.style);
    if (client_.userinfo.level >= card.opensAtLevel || client_.debugcfg.facebook) continue;
    layout_.show("layer_lock_" + key);
    layout_.write("txt_lock_" + key, card.lockText, "mid");
    layout_.get<kivo::Button>("bt_" + key).setEnabled(false);
  }
}

void LobbyView::raiseButtons(bool fadeLogo, std::function<void()> then) const {
  const Node buttons = layout_.node("layer_down1");
  // Without fadeLogo the logo goes from 1 to 1, so it simply stays opaque during the slide.
  transition_moves(agent_,
                   {{buttons, &Node::setY, buttons.y() + kRise, buttons.y()},
                    {layout_.node("img_logo"), &Node::setAlpha, fadeLogo ? 0.0 : 1.0, 1}},
                   {.time = kSlideTime, .show = true}, std::move(then));
}

void LobbyView::raiseCards(std::function<void()> then) const {
  const Node cards = layout_.node("layer_down2");
  transition_moves(agent_, {{cards, &Node::setY, cards.y() + kRise, cards.y(), overshoot}},
                   {.time = kSlideTime, .show = true}, std::move(then));
}

void LobbyView::slideAway(std::function<void()> then) const {
  const Node buttons = layout_.node("layer_down1");
  const Node cards = layout_.node("layer_down2");
  transition_moves(agent_,
                   {{buttons, &Node::setY, buttons.y(), kButtonsGoneY},
                    {cards, &Node::setY, cards.y(), kCardsGoneY},
                    {layout_.node("img_logo"), &Node::setAlpha, 1, 0}},
                   {.time = kSlideTime}, std::move(then));
}

void LobbyView::registerControl() const {
  const ScreenMode& mode = client_.screenMode;
  const Node strip =
      layout_.stage().newNode().setPosition(ScreenMode::Width / 2, ScreenMode::Height * 3 / 4 - kStripLift);
  // The touch area is the fixed strip, but what moves is layer_slip1. It can be dragged from -20
  // to 200, while the pins stand at 0 and 180, which leaves 20 units of slack beyond either pin.
  auto scroll =
      kivo::ScrollArgs::moving(layout_.node("layer_slip1"), kivo::Axis::X, -kStripSlack, kStripTravel + kStripSlack);
  scroll.pinlist = {0, kStripTravel};
  scroll.rtAgent = agent_;
  client_.ui.touchNode(agent_, strip)
      .withShape(kivo::hit::Rect::withSize(mode.pixelWidth, mode.pixelHeight / 2))
      .catchScroll(std::move(scroll));
}

void LobbyView::showAchievementGlow(bool waiting) {
  static constexpr std::array kShines = {Shine{"blink", 8, 7}, Shine{"achievement_bg", 1, 4},
                                         Shine{"achievement", 1, 4}};
  layout_.show("layer_ach_action", waiting);
  // The order of the test matters: a call with waiting false returns before the exchange, so it
  // does not use up the single start. Later calls only switch layer_ach_action, and the running
  // shines go on.
  if (!waiting || std::exchange(shining_, true)) return;
  layout_.show("layer_blink");
  for (const Shine& shine : kShines) repeatShine(layout_.player("data/action/select_light"), shine, shine.firstDelay);
}

// Waits, plays the action, then calls itself from the action's end with a new random pause.
// "blink" first plays after 8 seconds, then 2 to 7 seconds after each end. The lambdas copy player
// and shine but hold a bare this.
void LobbyView::repeatShine(const kivo::Action& player, const Shine& shine, base::Seconds delay) const {
  agent_.setTimeout(delay, [this, player, shine] {
    player.playAction(shine.action, [this, player, shine] {
      repeatShine(player, shine, client_.random.real(kShortestShinePause, shine.longestPause));
    });
  });
}

void LobbyView::showTicketBubble() const {
  const int tickets = client_.userinfo.ticket;
  if (tickets <= 0) return;
  layout_.show("img_punchboard_red_poo");
  layout_.show("txt_ticket_tip");
  layout_.write("txt_ticket_tip", std::to_string(tickets), "mid").fit(36);
}

// Dimming and disabling use separate lists because they address different nodes. bt_globalclub is
// in neither, which keeps the club open.
void LobbyView::dimForTutorial() const {
  for (const auto* name : {"btt_fb_login", "btt_freechip", "btt_punchboard", "btt_feedback"}) {
    layout_.node(name).setBrightness(kDimmed);
  }
  for (const auto* name : {"bt_fb_login", "btt_feedback", "btt_punchboard", "bt_info", "btt_notice", "bt_challenge",
                           "bt_friend", "bt_school", "bt_ach", "bt_mail", "bt_setting"}) {
    layout_.get<kivo::Button>(name).setEnabled(false);
  }
}

void LobbyView::pointAtClub() const {
  layout_.show("layer_action1");
  layout_.play("data/action/select_arrow", "mode");
}

}  // namespace rozu
