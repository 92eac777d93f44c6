/*
 * Runs the settings menu, which shares a PanelSlot with the screen's other panels. Opening pauses
 * the agent from the options, slides the menu in and leaves close with the slot. The menu's
 * buttons go through the slot too, and what they lead to runs only after the menu has slid out.
 */
#include "game/screens/ingame/settings_menu.h"

#include <utility>

#include "game/client/client.h"
#include "game/dialogs/dialogs.h"

namespace rozu {

SettingsMenu::SettingsMenu(Client& client, kivo::Layout layout, PanelSlot& panels, Options options)
    : client_(client),
      layout_(std::move(layout)),
      panels_(panels),
      options_(std::move(options)),
      player_(layout_.player("data/action/menu", {{"mask", "bt_mask1"}, {"layer", "layer_setting"}})) {
  layout_.on("btt_setting", [this] { open(); });
  layout_.on("btf_midbt28green_setting__RESUME", [this] { panels_.cancel_resuming(); });
  layout_.on("btf_midbt28blue_setting__SETTING", [this] { panels_.cancel_resuming([this] { showSettings(); }); });
  layout_.on("btf_midbt28red_setting__QUIT", [this] { panels_.cancel_resuming([this] { askToQuit(); }); });
}

void SettingsMenu::open() {
  // With a panel already open, this menu included, the tap only closes it.
  if (!panels_.check_resuming()) return;
  options_.pauses.pause();
  opening();
  slide("up", [this] { opened(); });
  panels_.hold([this](const PanelSlot::Callback& then) { close(then); });
}

void SettingsMenu::close(const PanelSlot::Callback& then) {
  slide("down", [this, then] {
    // `then` comes last because SETTING and QUIT open a dialog from it, after the pause has ended
    // and closed has fired.
    options_.pauses.resume();
    closed();
    then();
  });
}

void SettingsMenu::slide(std::string_view action, std::function<void()> then) {
  // A new turn can close the menu while it still comes in; both slides then share one lock.
  if (!std::exchange(sliding_, true)) layout_.stage().lock();
  player_.pose(action);
  player_.playAction(action, [this, then = std::move(then)] {
    sliding_ = false;
    // The lock goes before `then` runs, since `then` may take a new one for a dialog.
    layout_.stage().unlock();
    then();
  });
}

void SettingsMenu::showSettings() {
  const kivo::Stage stage = layout_.stage();
  stage.lock();
  client_.dialogs.open({.id = DialogId::GameSettings, .cancel = [stage] { stage.unlock(); }});
}

void SettingsMenu::askToQuit() {
  quitting();
  const kivo::Stage stage = layout_.stage();
  stage.lock();
  // Only cancel unlocks the stage, so onLeave runs with the lock still held.
  client_.dialogs.open({.id = options_.quitDialog, .ok = options_.onLeave, .cancel = [stage] { stage.unlock(); }});
}

}  // namespace rozu
