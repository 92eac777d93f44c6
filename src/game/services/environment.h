#pragma once

#include <functional>
#include <string>

#include "base/agent.h"
#include "base/wall_clock.h"
#include "engine/host/files.h"
#include "engine/host/os.h"

namespace rozu {

class Analytics;
class Configurations;
class Network;
class Phone;
struct DebugSwitches;

/// The game's dialogs and screens that the services lead to.
class ServiceFrontEnd {
 public:
  using Action = std::function<void()>;

  virtual ~ServiceFrontEnd() = default;

  /// Dialog 4407, which offers to leave this account for the one that the Facebook account belongs to.
  virtual void showCannotBind(Action ok, Action cancel) = 0;
  /// Dialog 4408, and then the login choice.
  virtual void fbLoginError() = 0;
  /// "ready.loading_locale".
  virtual void loadLocale() = 0;
  /// "ui.mode_relink".
  virtual void loadRelink() = 0;
  /// The live screen's.
  [[nodiscard]] virtual base::Agent screenAgent() const = 0;
};

/// What the services are built from. All of it must outlive them.
struct ServiceEnvironment {
  kivo::Os os;
  /// The device's language and country.
  std::string osLocale;
  kivo::Files& files;
  const base::WallClock& clock;
  const DebugSwitches& debugcfg;
  Configurations& configs;
  Network& network;
  const Analytics& analytics;
  Phone& phone;
  ServiceFrontEnd& frontEnd;
};

}  // namespace rozu
