#pragma once

#include "base/agent.h"
#include "engine/framework/preloader.h"
#include "game/screens/boot/wait_overlay.h"

namespace rozu {

/// What the screens from preloading to the first menu share.
struct Boot {
  explicit Boot(Client& game) : client(game), overlay(game) {}

  Client& client;
  WaitOverlay overlay;
  /// Its clock runs from the end of preloading until the first login of the run is complete.
  base::ScopedAgent flagForConnect;
  /// What the preload keeps decoded for the run.
  kivo::Preloader::Release keptForTheRun;
};

}  // namespace rozu
