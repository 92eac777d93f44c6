#pragma once

#include "base/random.h"
#include "game/net/front_end.h"

namespace rozu {

class Configurations;
class Locale;
class Record;
struct DebugSwitches;
struct Settings;

/// What the network client is built from. All of it must outlive the client.
struct NetworkEnvironment {
  const Settings& settings;
  const DebugSwitches& debugcfg;
  const Locale& locale;
  /// None is read before the first login.
  Configurations& configs;
  Record& record;
  base::Random& random;
  NetworkPrompts& prompts;
  NetworkScreens& screens;
};

}  // namespace rozu
