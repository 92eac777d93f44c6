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

kivo::Vec2 supportButtonPlace(const ScreenMode& mode) {
  if (mode.isPad()) return {870, 0};
  return mode.isPhone5() ? kivo::Vec2{910, 80} : kivo::Vec2{870, 40};
}

}  // namespace

void WaitOverlay::showLoading() {
  client_.analytics.setScreen("Loading Screen");
  const kivo::Node layer = show();
  client_.ui.effect("ani/effect/loading/loading_1", layer, agent_).playAction("loading_1");
  const std::string hint = loadingHint(client_.engine.files(), client_.random);
  client_.engine.newFreeText(layer, hint, "mid").fit(kHintWidth).setPosition(kHintPlace);
}

void WaitOverlay::showConnecting() {
  client_.analytics.setScreen("Connecting Screen");
  if (connecting_.alive()) return;
  const kivo::Node holder = show().newNode().setY(kConnectingShift);
  connecting_ = client_.ui.effect("ani/effect/outgame/connecting", holder, agent_);
  connecting_.playAction("mode1");
}

kivo::Node WaitOverlay::show() {
  agent_ = client_.engine.root().child();
  const kivo::Layout layout = client_.ui.load("load_stage", client_.backdrop.stage(), agent_);
  addGameLogo(layout.root());
  const kivo::Node support = layout.node("bt_support").setPosition(supportButtonPlace(client_.screenMode));
  layout.on("bt_support", [this, support] {
    support.setBrightness(kPressedBrightness);
    client_.host.openUrl("mailto:" + client_.settings.supportAddress);
  });
  return layout.root();
}

}  // namespace rozu
