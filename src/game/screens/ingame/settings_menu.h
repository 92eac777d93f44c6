#pragma once

#include <functional>

#include "base/agent.h"
#include "base/signal.h"
#include "engine/ui/layout/layout.h"
#include "game/dialogs/dialog_catalogue.h"
#include "game/screens/ingame/panel_slot.h"

namespace rozu {

struct Client;

/// The menu behind `btt_setting`: RESUME, SETTING and QUIT.
class SettingsMenu {
 public:
  struct Options {
    /// Stands still while the menu is open.
    base::Agent pauses = {};
    DialogId quitDialog = DialogId::LeaveGame;
    /// After LEAVE. The screen is still locked.
    std::function<void()> onLeave;
  };

  SettingsMenu(Client& client, kivo::Layout layout, PanelSlot& panels, Options options);
  SettingsMenu(const SettingsMenu&) = delete;
  SettingsMenu& operator=(const SettingsMenu&) = delete;

  /// It starts to come in, it stands, and it has gone again.
  base::Signal<> opening;
  base::Signal<> opened;
  base::Signal<> closed;
  /// QUIT was chosen, and its dialog is about to open.
  base::Signal<> quitting;

 private:
  void open();
  void close(const PanelSlot::Callback& then);
  void slide(std::string_view action, std::function<void()> then);
  void showSettings();
  void askToQuit();

  Client& client_;
  kivo::Layout layout_;
  PanelSlot& panels_;
  Options options_;
  kivo::Action player_;
  bool sliding_ = false;
};

}  // namespace rozu
