#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/routes/lobby.h"

namespace rozu {

struct Client;

/// The settings that slide up over the lobby: the device's own choices, the account, and the version.
class OptionsOverlay {
 public:
  OptionsOverlay(Client& client, base::Agent agent, routes::Options route);
  OptionsOverlay(const OptionsOverlay&) = delete;
  OptionsOverlay& operator=(const OptionsOverlay&) = delete;

 private:
  void fitScreen() const;
  void writeCaptions() const;
  void bindChoices() const;
  void updateBindView();
  void opened();
  void registerControl();

  void bindFacebook();
  void logOut() const;
  void replayTutorial() const;
  void close() const;

  Client& client_;
  base::Agent agent_;
  routes::Callback onClose_;
  kivo::Layout frame_;
  /// On the frame's stage, as is the scroll, so that one lock holds all three.
  kivo::Layout list_;
  kivo::Action slide_;
  bool facebookBound_ = false;
};

}  // namespace rozu
