#pragma once

#include "base/agent.h"
#include "engine/framework/keyframes/action.h"
#include "engine/host/node.h"

namespace rozu {

struct Client;

/// The game's logo over a turning chip, on the shared background, while the game loads or signs in. It stays through
/// screen changes until it is hidden.
class WaitOverlay {
 public:
  explicit WaitOverlay(Client& client) : client_(client) {}

  /// With a hint on technique.
  void showLoading();
  void showConnecting();
  void hide() { agent_.remove(); }

 private:
  /// Replaces what was showing with the logo and the support button, and gives the layer for the rest.
  kivo::Node show();

  Client& client_;
  base::ScopedAgent agent_;
  kivo::Action connecting_;
};

}  // namespace rozu
