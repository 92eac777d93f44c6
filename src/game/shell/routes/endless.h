#pragma once

#include "game/shell/routes/route.h"

namespace rozu::routes {

/// Energy, the week's ranking and the START button.
struct EndlessLobby {
  static constexpr std::string_view kName = "ui.mode_endless";
  /// An account that is not linked to Facebook is asked to be.
  bool showFacebookLogin = false;
  /// The player comes back from a run.
  bool ingameendless_flag = false;
};

struct EndlessRun {
  static constexpr std::string_view kName = "ui.mode_ingameendless";
};

/// Shows the friends that a run overtook, and leads on to the endless lobby.
struct RankUp {
  static constexpr std::string_view kName = "ui.mode_rank_up";
};

/// Overlay: the settling of a week, with sample rows. Nothing in the game opens it.
struct EndlessWeek {
  static constexpr std::string_view kName = "ui.mode_endlessweek";
  Callback onClose;
};

}  // namespace rozu::routes
