#pragma once

#include <functional>
#include <string>

#include "game/shell/routes/clubs.h"
#include "protocol/player_record.h"

namespace rozu {

/// The catalogue dialogs for trouble with the server.
enum class NetworkDialog { NoNetwork = 5002, NewVersion = 5003, Maintenance = 5004 };

/// The catalogue rows of the friend challenge banner.
enum class ChallengeBanner { InvitedInGame = 6001, Invited = 6002, AcceptedInGame = 6003, Accepted = 6004 };

/// The host's own two-button dialog.
struct NativeQuestion {
  std::string title;
  std::string message;
  std::string yes;
  std::string no;
};

/// What the network client shows to the player. What it opens belongs to no screen, unless said otherwise.
class NetworkPrompts {
 public:
  using Action = std::function<void()>;

  virtual ~NetworkPrompts() = default;

  /// Opens `dialog` in network mode, where a second call joins the dialog that is open. Requests wait for the answer,
  /// so one of the two must run in the end, even if the screen changes meanwhile.
  virtual void showNetworkDialog(NetworkDialog dialog, Action ok, Action cancel) = 0;
  /// For start-up, when no catalogue dialog can be shown yet.
  virtual void confirm(const NativeQuestion& question, Action yes, Action no) = 0;

  virtual void showChallenge(ChallengeBanner banner, const protocol::PlayerRecord& challenger, int clubId, Action play,
                             Action reject) = 0;
  /// Dialog 6005.
  virtual void showChallengeRefused() = 0;
  /// Tip 106017.
  virtual void showAchievementTip(int achievementId) = 0;
  /// Opens the energy shop over the current screen.
  virtual void openEnergyShop(std::function<void(bool bought)> onClose) = 0;
};

/// Where the network client sends the player.
class NetworkScreens {
 public:
  virtual ~NetworkScreens() = default;

  /// The dotted name.
  [[nodiscard]] virtual std::string currentScreen() const = 0;
  /// "ready.relogin".
  virtual void loadRelogin() = 0;
  /// "ui.mode_relink".
  virtual void loadRelink() = 0;
  virtual void loadMatchmaking(routes::Matchmaking route) = 0;
  /// In the device's browser.
  virtual void openLink(const std::string& url) = 0;
  virtual void endProcess() = 0;

  /// Whether a table is being played, in any mode.
  [[nodiscard]] bool inGame() const { return currentScreen().find("mode_ingame", 1) != std::string::npos; }
};

}  // namespace rozu
