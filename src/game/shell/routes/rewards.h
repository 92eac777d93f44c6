#pragma once

#include <optional>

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

/// Overlay: the week's login rewards.
struct LoginBonus {
  static constexpr std::string_view kName = "ui.mode_loginreward";
  /// The day that is due, 1 to 7. Without it the server is asked.
  std::optional<int> total;
  /// Both run when it has closed, in this order.
  Callback gc;
  Callback onClose;
};

/// Overlay: the system's mails.
struct Mailbox {
  static constexpr std::string_view kName = "ui.mode_mailbox";
  Callback onClose;
};

}  // namespace rozu::routes
