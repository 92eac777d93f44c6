#pragma once

#include "game/shell/routes/route.h"

namespace rozu::routes {

/// The first update stage, where every start begins.
struct Prelauncher {
  static constexpr std::string_view kName = "prelauncher.main1";
};

/// The engine's logo.
struct Logo {
  static constexpr std::string_view kName = "launcher.logo";
};

/// The client's version check.
struct Launcher {
  static constexpr std::string_view kName = "launcher.main1";
};

/// The second update stage.
struct CheckUpdate {
  static constexpr std::string_view kName = "launcher.checkUpdate";
};

/// Preloading.
struct LoadingMain {
  static constexpr std::string_view kName = "ready.loading_main";
};

/// Signs in with whatever the device remembers.
struct Relogin {
  static constexpr std::string_view kName = "ready.relogin";
};

/// Sets the locale and fetches all that the first menu needs. Follows every sign-in.
struct LoadingLocale {
  static constexpr std::string_view kName = "ready.loading_locale";
};

/// The choice of how to sign in.
struct Relink {
  static constexpr std::string_view kName = "ui.mode_relink";
};

/// An unfinished twin of the choice of how to sign in, whose ways in only say which was tapped.
struct MainLogin {
  static constexpr std::string_view kName = "ui.mode_mainlogin";
};

}  // namespace rozu::routes
