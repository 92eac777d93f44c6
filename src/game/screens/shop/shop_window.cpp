/*
 * Gives a selling overlay its layout, its slide and its hold on touches and on the backdrop.
 * Construction lays a shield stage, loads the layout and poses the slide; slideIn and slideOut
 * then play the two directions of that action. The agent owns the lifetime: its end removes the
 * shield and gives back a backdrop that is still hidden, whichever way the window went.
 */
#include "game/screens/shop/shop_window.h"

#include <utility>

#include "engine/framework/engine.h"
#include "engine/host/display.h"
#include "engine/ui/ui.h"
#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr std::string_view kSlideSound = "pool_ingame_swoosh";
/// How far the two ends of the header follow the sides of a wide view.
constexpr double kHeaderSpread = 1.6;

}  // namespace

ShopWindow::ShopWindow(Client& client, base::Agent agent, Kind kind, std::string_view layout)
    : client_(client), agent_(std::move(agent)) {
  // The shield has a stage of its own, so locking the layout's stage does not switch off the
  // catching of touches.
  const kivo::Stage shield = client.engine.display().newStage2D();
  client.ui.tapCatcher(agent_, shield).catchDrag();
  agent_.onDestroy([this, shield] {
    shield.remove();
    restoreBackdrop();
  });

  layout_ = client.ui.load(layout, agent_);
  if (kind == Kind::Screen) {
    fitScreen();
    slide_ = layout_.player("data/action/mode_ins_leave", {{"layer", "layer_movebg"}});
  } else {
    slide_ = layout_.player("data/action/menu", {{"layer", "layer_bg"}, {"mask", "layer_mask"}});
  }
  slide_.pose("up");
}

void ShopWindow::fitScreen() const {
  const ScreenMode& mode = client_.screenMode;
  layout_.node("img_room").setScale(mode.stretch().x, mode.stretch().y);
  shiftToEdges(layout_, {0, mode.heightModify}, {{"layer_top", -1}});
  shiftToEdges(layout_, {mode.widthModify, 0}, {{"btt_back", -kHeaderSpread}, {"layer_purses", kHeaderSpread}});
}

void ShopWindow::slideIn(Callback onArrival) {
  agent_.setTimeout(0, [this, onArrival = std::move(onArrival)] {
    client_.sounds.playSound(kSlideSound);
    slide_.playAction("up", onArrival);
  });
}

void ShopWindow::slideOut(Callback onGone) {
  // A repeated call ends here and its onGone is dropped.
  if (std::exchange(leaving_, true)) return;
  layout_.stage().lock();
  restoreBackdrop();
  client_.sounds.playSound(kSlideSound);
  slide_.playAction("down", [this, onGone = std::move(onGone)] {
    // The agent is gone before onGone runs, so the callback must not rely on anything that
    // belonged to this window.
    agent_.remove();
    if (onGone) onGone();
  });
}

ShopWindow::Callback ShopWindow::lock() const {
  layout_.stage().lock();
  // The answer holds the stage rather than this window, and the agent's guard covers the case that
  // the window has ended.
  return agent_.guard([stage = layout_.stage()] { stage.unlock(); });
}

void ShopWindow::hideBackdrop() {
  hidesBackdrop_ = true;
  client_.backdrop.removeBG();
}

void ShopWindow::restoreBackdrop() {
  // Both slideOut and the end of the agent come through here; clearing the flag as it is read
  // makes the second pass do nothing.
  if (std::exchange(hidesBackdrop_, false)) client_.backdrop.addBG();
}

}  // namespace rozu
