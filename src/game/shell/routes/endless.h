#pragma once

#include "game/shell/routes/route.h"

namespace rozu::routes {

/// Energy, the week's ranking and the START button.
struct EndlessLobby {
  static constexpr std::string_view kName = "ui.mode_endless";
  /// The player comes back from a run.
  bool ingameendless_flag = false;
};

struct EndlessRun {
  static constexpr std::string_view kName = "ui.mode_ingameendless";
};

/// Shows the friends that a run overtook.
struct RankUp {
  static constexpr std::string_view kName = "ui.mode_rank_up";
  Callback onBack;
};

}  // namespace rozu::routes
