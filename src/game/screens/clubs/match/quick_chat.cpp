/*
 * Offers a menu of set phrases and shows what either player says in a bubble that fades. A tap on
 * a phrase goes to `say`, which draws it through `talk`, sends its number to the server and closes
 * with the panel slot. The opponent's phrases enter at `talk` directly, with just their number, so
 * both sides must number the phrases alike.
 */
#include "game/screens/clubs/match/quick_chat.h"

#include <array>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/transition.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/screens/clubs/match/match_report.h"
#include "game/screens/ingame/ingame.h"

namespace rozu {
namespace {

constexpr std::array<std::string_view, 12> kPhrases{"Hi",   "Great", "Hurry up", "Nice shot", "So cool?", "Chance?",
                                                    "Oops", "Hehe",  "Thanks",   "Unlucky",   "Lucky",    "Well done"};
constexpr base::Seconds kBubbleTime = 2;
constexpr double kFadedAlpha = 0.5;
/// The tail takes up the top of the bubble's picture.
constexpr double kTextDrop = 5;

// Ids start at 1: 1 is "Hi" and 12 is "Well done". An id outside that range makes `at` throw.
std::string_view phrase(int id) { return kPhrases.at(static_cast<std::size_t>(id - 1)); }

}  // namespace

QuickChat::QuickChat(Client& client, Ingame& frame, const MatchReport& report)
    : client_(client), frame_(frame), report_(report) {
  frame_.layout.on("btt_talk", [this] { open(); });
  for (int id = 1; id <= std::ssize(kPhrases); ++id) {
    frame_.layout.write(fmt::format("txt_talkfont{}", id), phrase(id), "mid");
    frame_.layout.on(fmt::format("bt_hello{}", id), [this, id] { say(id); });
  }
}

void QuickChat::open() {
  if (!frame_.panels.check_resuming()) return;
  report_.event("Touch Chat Button");
  frame_.layout.show("menu_talk");
  // The panel slot is given the way to close the menu, so that it need not know what it holds.
  frame_.panels.hold([this](const PanelSlot::Callback&) { frame_.layout.hide("menu_talk"); });
}

void QuickChat::say(int id) {
  // The player's own bubble shows at once, without waiting for the server.
  talk(id, protocol::kThisPlayer);
  client_.network.play.talk(id);
  frame_.panels.cancel_resuming();
}

void QuickChat::talk(int id, int player) const {
  // The opponent's id comes in through the game's talk event, so it is checked before `phrase`
  // could throw on it.
  if (id < 1 || id > std::ssize(kPhrases)) return;
  const kivo::Node bubble =
      frame_.layout.node(player == protocol::kThisPlayer ? "layer_talk_me" : "layer_talk").newNode();
  const kivo::Animation& sheet = client_.engine.animation("res://ani/ui/ui_ingame_talk.plist");
  // The picture is half a bubble, anchored at its right edge. At scale 1 it reaches left from the
  // middle and at -1 it reaches right, which makes a symmetric whole.
  for (const double mirror : {-1, 1}) {
    kivo::newImageRectWithAni(bubble, sheet, "ui_ingame_talk_bg4.png")
        .setAnchor(kivo::anchor::kRight)
        .setScaleX(mirror);
  }
  client_.engine.newFreeText(bubble, phrase(id), "mid").setY(kTextDrop);
  kivo::transition::change(frame_.rtAgent_UI, bubble, kBubbleTime, &kivo::Node::setAlpha, 1, kFadedAlpha,
                           [bubble] { bubble.remove(); });
}

}  // namespace rozu
