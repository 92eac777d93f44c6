#pragma once

#include "base/agent.h"
#include "engine/framework/keyframes/action.h"
#include "engine/framework/text/free_text.h"
#include "engine/host/node.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

/// The game's logo over a turning chip, on the shared background, while the game loads or signs in. It stays through
/// screen changes until it is hidden.
///
/// It is built at its first show and kept for the run: each chip pauses while it is hidden and goes on from there.
class WaitOverlay {
 public:
  explicit WaitOverlay(Client& client) : client_(client) {}

  /// With a hint on technique.
  void showLoading();
  void showConnecting();
  void hide() const;

 private:
  void build();
  /// Shows the logo and the support button with this chip, which goes on from where it was paused.
  void show(const kivo::Effect& chip) const;

  Client& client_;
  base::ScopedAgent agent_;
  kivo::Layout layout_;
  kivo::Effect loading_;
  kivo::Effect connecting_;
  kivo::FreeText hint_;
};

}  // namespace rozu
