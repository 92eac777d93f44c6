/*
 * Keeps one overlay for two kinds of wait, each with its own turning chip. Both public show
 * methods build it if need be, hide everything and then bring up their own parts, so nothing of
 * the other kind stays on screen. Its agent is a child of the engine's root and its layout lies on
 * the backdrop's stage, so it belongs to no single screen.
 */
#include "game/screens/boot/wait_overlay.h"

#include "engine/framework/engine.h"
#include "engine/host/host.h"
#include "engine/ui/ui.h"
#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "game/dialogs/waiting.h"
#include "game/screens/boot/launch_art.h"
#include "game/services/analytics.h"
#include "game/shell/screen_mode.h"
#include "game/shell/settings.h"

namespace rozu {
namespace {

constexpr double kPressedBrightness = 0.3;
constexpr kivo::Vec2 kHintPlace{480, 580};
constexpr double kHintWidth = 880;
/// Brings the connecting chip to where the loading one turns.
constexpr double kConnectingShift = -100;

// A pad is asked for first and wins over isPhone5(). The other phones get {870, 40}.
kivo::Vec2 supportButtonPlace(const ScreenMode& mode) {
  if (mode.isPad()) return {870, 0};
  return mode.isPhone5() ? kivo::Vec2{910, 80} : kivo::Vec2{870, 40};
}

}  // namespace

void WaitOverlay::showLoading() {
  client_.analytics.setScreen("Loading Screen");
  build();
  hide();
  // Chosen again at each show. The texts differ in length, so each is fitted to the width after it
  // is set.
  hint_.setText(loadingHint(client_.engine.files(), client_.random)).fit(kHintWidth);
  hint_.show();
  show(loading_);
}

void WaitOverlay::showConnecting() {
  client_.analytics.setScreen("Connecting Screen");
  build();
  hide();
  show(connecting_);
}

void WaitOverlay::hide() const {
  // Before the first show there is no layout to hide, and a screen may call this even then.
  if (!layout_.alive()) return;
  layout_.root().hide();
  hint_.hide();
  for (const kivo::Effect& chip : {loading_, connecting_}) {
    chip.layout().root().hide();
    chip.pause();
  }
}

void WaitOverlay::build() {
  // Keeps later shows from adding a second set of nodes, effects and button handlers.
  if (layout_.alive()) return;
  agent_ = client_.engine.root().child();
  layout_ = client_.ui.load("load_stage", client_.backdrop.stage(), agent_);
  addGameLogo(layout_.root());
  const kivo::Node support = layout_.node("bt_support").setPosition(supportButtonPlace(client_.screenMode));
  layout_.on("bt_support", [this, support] {
    support.setBrightness(kPressedBrightness);
    client_.host.openUrl("mailto:" + client_.settings.supportAddress);
  });

  loading_ = client_.ui.effect("ani/effect/loading/loading_1", layout_.root(), agent_);
  // Each chip's action is started only here. show() and hide() just resume and pause it, which
  // lets it go on from where it stopped.
  loading_.playAction("loading_1");
  connecting_ =
      client_.ui.effect("ani/effect/outgame/connecting", layout_.root().newNode().setY(kConnectingShift), agent_);
  connecting_.playAction("mode1");
  hint_ = client_.engine.newFreeText(layout_.root(), "", "mid");
  hint_.setPosition(kHintPlace);
  // Brings the new parts into the hidden, paused state that show() starts from.
  hide();
}

void WaitOverlay::show(const kivo::Effect& chip) const {
  layout_.root().show();
  chip.layout().root().show();
  chip.resume();
}

}  // namespace rozu
