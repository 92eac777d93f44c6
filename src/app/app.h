#pragma once

#include <filesystem>
#include <memory>

#include "base/wall_clock.h"
#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/shell/debug_switches.h"
#include "game/shell/settings.h"

namespace rozu {

struct AppOptions {
  /// "res://" and "data://".
  std::filesystem::path package;
  std::filesystem::path storage;
  kivo::HostOptions host;
  Settings settings;
  DebugSwitches debugcfg;
  /// A developer's entry script or screen, in place of the normal start. See docs/developer-tools.md.
  std::string entry = {};
};

/// One whole game client: builds its parts, plugs them into each other and registers the screens.
class App {
 public:
  /// `clock` must outlive it. Nothing happens until `start`.
  App(AppOptions options, const base::WallClock& clock);
  ~App();

  /// Enters the first screen. The host's frames do the rest. Throws std::invalid_argument for an unknown entry.
  void start();

  [[nodiscard]] Client& client();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace rozu
