#pragma once

#include "base/agent.h"
#include "engine/framework/keyframes/action.h"
#include "engine/ui/layout/layout.h"
#include "game/dialogs/dialog_buttons.h"
#include "game/dialogs/dialog_catalogue.h"
#include "game/shell/routes/legacy.h"

namespace rozu {

struct Client;

/// A row of the dialog catalogue drawn in one shared layout, "mode_dialog", whose numbered layers `layer_<n>` each hold
/// one kind of dialog: the row's `layer` says which. A row that the catalogue lacks, that has no layer or whose layer
/// the layout lacks is an error: it warns, and the dialog answers as if closed.
class DialogScene {
 public:
  DialogScene(Client& client, base::Agent agent, routes::DialogScene route);

 protected:
  /// The reduced form for network messages: its own layout, no balances, icons or settings, and no lock while it
  /// comes in; once it leaves no button answers.
  enum class Form { Full, Network };
  DialogScene(Client& client, base::Agent agent, routes::DialogScene route, Form form);

 private:
  [[nodiscard]] bool findRow();
  /// Ends it at once, answering as its close button would.
  void fail();
  void ins();
  void fill();
  void fillFull();
  void showBalance() const;
  void showAchievement() const;
  void fillSettings() const;
  void bindButtons();
  void goOut(routes::Callback callback);

  Client& client_;
  base::Agent agent_;
  routes::DialogScene route_;
  Form form_;
  DialogDefinition cfg_;
  kivo::Layout layout_;
  kivo::Action motion_;
  DialogButtons buttons_;
};

class NetworkDialogScene : public DialogScene {
 public:
  NetworkDialogScene(Client& client, base::Agent agent, routes::NetworkDialogScene route)
      : DialogScene(client, std::move(agent), std::move(route), Form::Network) {}
};

}  // namespace rozu
