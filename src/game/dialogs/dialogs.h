#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/dialogs/dialog.h"
#include "game/dialogs/environment.h"

namespace rozu {

class Tips;

/// Opens the modal dialogs of the catalogue, and asks about the downloads that fail.
///
///     dialogs.open({.id = DialogId::LeaveGame, .ok = [this] { leave(); }});
///
/// A change of screen closes a dialog without any callback, so a screen's handlers need no guard. Those of an overlay
/// do, and so do those of a dialog whose row says `outlivesScreen`.
class Dialogs {
 public:
  using Callback = std::function<void()>;

  Dialogs(DialogEnvironment environment, Tips& tips);
  Dialogs(const Dialogs&) = delete;
  Dialogs& operator=(const Dialogs&) = delete;
  ~Dialogs();

  /// Over everything that is on the display. Throws std::out_of_range for an id that the catalogue lacks.
  void open(DialogArgs args);

  /// Whether the back key gives up a caller of the network dialog, or leaves it waiting for the answer.
  enum class OnBack { Waits, GivesUp };

  /// There is only ever one of these. A caller that comes while it is open joins it, whatever its id, and the one
  /// answer runs the handlers of them all. The back key runs `cancel` of those that it gives up, and closes the dialog
  /// if nobody is left waiting.
  void openNetworkDialog(DialogId id, Callback ok, Callback cancel = {}, OnBack onBack = OnBack::Waits);

  /// "LOGIN FAILED". Either button runs `then`, or without one leads to the login choice.
  void loginError(Callback then = {});

  /// Whether any is on the display, coming in or going out included.
  [[nodiscard]] bool anyOpen() const { return !open_.empty(); }

  /// Throws std::out_of_range for an id that the catalogue lacks.
  [[nodiscard]] const DialogDefinition& definition(DialogId id);
  /// Read at its first use.
  [[nodiscard]] const std::vector<DialogDefinition>& catalogue();
  [[nodiscard]] const DialogEnvironment& environment() const { return environment_; }

 private:
  struct NetworkCaller {
    Callback ok;
    Callback cancel;
    OnBack onBack;
  };
  using NetworkCallers = std::vector<NetworkCaller>;

  void answerNetworkCallers(Callback NetworkCaller::*handler);
  void backOutOfNetworkDialog();
  void finishAnswered();
  void closeScreensDialogs();
  void keepSurvivorsInFront();

  DialogEnvironment environment_;
  Tips& tips_;
  std::vector<DialogDefinition> catalogue_;
  /// The lowest first.
  std::vector<Dialog*> open_;
  std::optional<NetworkCallers> networkCallers_;
  Dialog* networkDialog_ = nullptr;
  base::ScopedAgent agent_;
};

}  // namespace rozu
