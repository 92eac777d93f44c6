#pragma once

#include <functional>
#include <string>

#include "base/signal.h"

namespace kivo {
class Ui;
}

namespace rozu {

class Analytics;
class Configurations;
class Locale;
class Packs;
class Record;
class Sounds;
struct ScreenMode;
struct Settings;
struct UserInfo;

/// Finds the profile picture of a Facebook id and calls `show` with its local copy. Never calls back on failure.
using FacebookPictureSource =
    std::function<void(const std::string& id, std::function<void(const std::string& uri)> show)>;

/// What dialogs, tips and avatars are built from. Everything referred to must outlive them, and none of it is looked at
/// before something is shown, except `ui` and `packs`.
struct DialogEnvironment {
  kivo::Ui& ui;
  const Settings& settings;
  const ScreenMode& screenMode;
  Record& record;
  const Locale& locale;
  Configurations& configs;
  Sounds& sounds;
  Packs& packs;
  const UserInfo& userinfo;
  base::Signal<>& updateInfoEvent;
  const Analytics& analytics;
  /// Without one, players who picked no avatar keep the default face.
  FacebookPictureSource facebookPicture = {};
};

}  // namespace rozu
