#pragma once

#include "game/shell/routes/route.h"

namespace rozu::routes {

struct LuckySpin {
  static constexpr std::string_view kName = "ui.mode_punchboard";
  /// Runs before the screen takes touches: the daily login reward.
  Step pre;
};

/// Overlay: the list of achievements.
struct Achievements {
  static constexpr std::string_view kName = "ui.mode_achievement";
  Callback onClose;
};

}  // namespace rozu::routes
