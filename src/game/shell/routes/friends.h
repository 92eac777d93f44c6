#pragma once

#include <optional>

#include "game/shell/routes/route.h"
#include "protocol/player_record.h"

namespace rozu::routes {

struct Friends {
  static constexpr std::string_view kName = "ui.mode_friendship";
  /// Offers the Facebook bind to an account that has none.
  bool showFacebookLogin = false;
};

/// Overlay: one player's statistics.
struct PlayerCard {
  static constexpr std::string_view kName = "ui.mode_personalinfo";
  /// Whose card it is; the player's own when absent.
  std::optional<protocol::PlayerRecord> player;
  /// The club of the match that the card is opened from.
  std::optional<int> clubIndex;
  /// Shows the buttons that change the name and the face.
  bool setting = false;
  Callback onClose;
};

}  // namespace rozu::routes
