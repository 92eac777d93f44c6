/*
 * Shows one milestone as a popup built from a row of a fixed table. The constructor fills the
 * layout, enter() plays the lights or badge that suit the page, and rise() slides the popup up and
 * binds its buttons. Either button leads through fall() to finish(), which ends the agent and
 * calls one of the route's callbacks. A page with a pack label checks the pack between fall() and
 * the accepting callback.
 */
#include "game/screens/lobby/milestone_popup.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/pack_offer.h"
#include "game/net/user_info.h"

namespace rozu {
namespace {

using Id = routes::Milestone::Id;

constexpr double kDescriptionRoom = 480;
constexpr base::Seconds kEffectsFadeTime = 0.1;

}  // namespace

// One row per milestone. The number value of id goes into the names of the layout's nodes, as in
// "layer_{}" and "btt_layer{}_exit", so the enum's values and the layout must stay in step.
struct MilestonePopup::Page {
  Id id;
  const char* background;
  const char* title;
  const char* description = nullptr;
  /// Only the pages that open a mode have one. They check the packs, and their exit declines.
  const char* packLabel = nullptr;
};

// The table is static, so the reference kept in page_ stays valid. An id without a row throws
// while the constructor is still initialising members, before the layout is loaded.
const MilestonePopup::Page& MilestonePopup::pageOf(Id id) {
  static constexpr std::array kPages = {
      Page{Id::TutorialWon, "layer_blue_bg", "WOW! YOU DID IT!",
           "Well done You completed the tutorial!\nIt seems you're ready for your first game!"},
      Page{Id::LevelUp, "layer_red_bg", "LEVEL UP"},
      Page{Id::FindOpponent, "layer_redbig_bg", "FIND AN OPPONENT", "Now try to search for competitors\nin Rozu Club!"},
      Page{Id::LessonsOpen, "layer_redbig_bg", "CONGRATULATIONS!",
           "You have unlocked a new mode!\nMaster new skills, only Rome was not built in a day.", "Popup Masters"},
      Page{Id::FriendsOpen, "layer_redbig_bg", "CONGRATULATIONS",
           "You have unlocked a new mode!\nPlay with your friends,  add and challenge them!", "Popup Friends"},
      Page{Id::EndlessOpen, "layer_redbig_bg", "CONGRATULATIONS",
           "You have unlocked a new mode!\nChallenge infinite levels to get highest score!", "Popup Challenge"},
  };
  const auto* page = std::ranges::find(kPages, id, &Page::id);
  if (page == kPages.end()) throw std::out_of_range("no such milestone");
  return *page;
}

MilestonePopup::MilestonePopup(Client& client, base::Agent agent, routes::Milestone route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      page_(pageOf(route_.id)),
      layout_(client.ui.load("dlg_newbietip", agent_)),
      motion_(layout_.player("data/action/menu", {{"mask", "layer_mask"}, {"layer", "layer_bg"}})) {
  const int number = static_cast<int>(page_.id);
  layout_.show(page_.background);
  layout_.show(fmt::format("layer_{}", number));
  layout_.write(fmt::format("txt_title_layer{}", number), page_.title, "mid");
  if (page_.description != nullptr) {
    layout_.write(fmt::format("txt_describe_layer{}", number), page_.description, "mid18white").wrap(kDescriptionRoom);
  }
  // Puts the entry off until the constructor has finished.
  agent_.setTimeout(0, [this] { enter(); });
}

// TutorialWon and the pages that open a mode wait for the first pass of the lights before they
// rise. LevelUp and FindOpponent rise at once, LevelUp with its badge.
void MilestonePopup::enter() {
  if (page_.id == Id::TutorialWon) {
    blinkLights("mode_2", [this] { rise(); });
  } else if (page_.packLabel != nullptr) {
    blinkLights("mode_1", [this] {
      const auto lock = client_.ui.effect("ani/effect/newbie/lock", layout_.node("layer_action2"), layout_.agent());
      lock.playOnce("mode_1");
      rise();
    });
  } else {
    if (page_.id == Id::LevelUp) showLevelBadge();
    rise();
  }
}

void MilestonePopup::blinkLights(const char* action, std::function<void()> afterFirstPass) const {
  client_.ui.effect("ani/effect/newbie/lightcircle", layout_.node("layer_action"), layout_.agent())
      .playAction(action, [once = std::make_shared<routes::Callback>(std::move(afterFirstPass))] {
        std::exchange(*once, {})();
      });
}

void MilestonePopup::showLevelBadge() const {
  const kivo::Layout badge =
      client_.ui.load("res://ani/effect/newbie/newbie.ccb", layout_.node("layer_action"), layout_.agent());
  client_.artText.setArGTText_guidenum(badge.node("txt_level_level").newNode(), std::to_string(client_.userinfo.level));
  badge.play("ani/effect/newbie/level", "mode_1");
}

// Buttons are bound when the slide has ended, so a tap during it starts nothing. On LessonsOpen,
// PLAY-NOW leads to the pack check and the exit to callbackCancel; on TutorialWon both end in
// callbackOk.
void MilestonePopup::rise() {
  motion_.playAction("up", [this] {
    const int number = static_cast<int>(page_.id);
    const char* caption = page_.id == Id::LevelUp ? "OK" : "PLAY-NOW";
    // Refers into route_, not to a local copy, so the lambdas can still use it after this function
    // returns.
    const routes::Callback& onExit = page_.packLabel != nullptr ? route_.callbackCancel : route_.callbackOk;
    layout_.on(fmt::format("btf_midbt40green_layer{}__{}", number, caption), [this] { fall([this] { confirm(); }); });
    layout_.on(fmt::format("btt_layer{}_exit", number), [this, &onExit] { fall([this, &onExit] { finish(onExit); }); });
  });
}

// The stage stays locked from here on, so a second tap cannot start another exit. The layout is
// gone before `then` runs, but agent_ lives on, because confirm() still needs it for the pack
// offer.
void MilestonePopup::fall(std::function<void()> then) const {
  layout_.stage().lock();
  kivo::transition::change(agent_, layout_.node("layer_effects"), kEffectsFadeTime, &kivo::Node::setAlpha, 1, 0);
  motion_.playAction("down", [this, then = std::move(then)] {
    layout_.remove();
    then();
  });
}

void MilestonePopup::confirm() const {
  const auto accept = [this] { finish(route_.callbackOk); };
  if (page_.packLabel == nullptr) {
    accept();
    return;
  }
  callDlc(
      client_.dialogs, agent_, accept, [this] { finish(route_.callbackCancel); }, page_.packLabel);
}

// The agent is removed first, so the callback starts after the popup has ended.
void MilestonePopup::finish(const routes::Callback& callback) const {
  agent_.remove();
  callback();
}

}  // namespace rozu
