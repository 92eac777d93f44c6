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

/// Overlay: picks the club of a challenge. Lock the opener, its scrolling included, until `clean`.
struct ClubPicker {
  static constexpr std::string_view kName = "ui.mode_friendplayClub";
  /// The friend who is to be challenged.
  protocol::PlayerRecord player;
  /// At most once: the club, 1 to 7, that is open to the player and whose stake the player holds.
  Handler<int> confirm;
  /// Once, when the overlay has slid away, whether or not a club was chosen.
  Callback clean;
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

/// Overlay: the player card's older, full-screen form. No button leads to it.
struct Profile {
  static constexpr std::string_view kName = "ui.mode_bigpersonalinfo";
  /// The player's own record when absent.
  std::optional<protocol::OwnRecord> player;
  /// The grades of the endless mode's cup and the lessons' medal, 0 to 4.
  int challengetitlecup = 0;
  int schooltitlecup = 0;
  Callback onClose;
};

}  // namespace rozu::routes
