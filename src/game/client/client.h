#pragma once

#include "game/shell/navigator.h"

namespace base {
class Random;
class WallClock;
}  // namespace base

namespace kivo {
class Engine;
class Host;
class Ui;
}  // namespace kivo

namespace rozu {

class Analytics;
class ArtText;
class Backdrop;
class Configurations;
class Dialogs;
class FBFace;
class GameControl;
class HttpClient;
class Locale;
class Network;
class Packs;
class RateUs;
class Record;
class Services;
class Sounds;
class Tips;
class Updater;
struct DebugSwitches;
struct ModeState;
struct ScreenMode;
struct Settings;
struct UserInfo;

/// The long-lived parts of one running game, as every screen is handed them. All of them outlive every agent.
struct Client {
  kivo::Host& host;
  kivo::Engine& engine;
  kivo::Ui& ui;
  const base::WallClock& clock;
  base::Random& random;

  const Settings& settings;
  DebugSwitches& debugcfg;
  const ScreenMode& screenMode;
  Record& record;
  Locale& locale;
  Configurations& configs;
  ModeState& modeState;
  Sounds& sounds;
  Navigator& navigator;

  HttpClient& http;
  Updater& updater;
  Packs& packs;

  Network& network;
  UserInfo& userinfo;

  Analytics& analytics;
  Services& services;

  Dialogs& dialogs;
  Tips& tips;
  FBFace& faces;
  ArtText& artText;

  Backdrop& backdrop;
  RateUs& rateUs;

  /// The controls of the table on the screen, if there is one, for tools that play by themselves.
  const GameControl* liveTable = nullptr;
};

}  // namespace rozu
