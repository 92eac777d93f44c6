#pragma once

#include <functional>
#include <string_view>

#include "base/agent.h"
#include "game/screens/lobby/free_chips.h"
#include "game/screens/lobby/lobby_view.h"
#include "game/shell/routes/lobby.h"

namespace rozu {

class TopBar;

/// The main menu: how it greets the player, and where its buttons lead.
class LobbyScreen {
 public:
  LobbyScreen(Client& client, base::Agent agent, routes::Lobby route);
  LobbyScreen(const LobbyScreen&) = delete;
  LobbyScreen& operator=(const LobbyScreen&) = delete;

 private:
  using Callback = std::function<void()>;

  void openTopBar();
  void goLive();
  void bindButtons();

  /// Runs the one greeting that is due.
  void insAfter();
  void handOverLoginReward();
  void handOverTutorialReward();
  void welcome();
  void offerFirstSpin();

  void lockCCB();
  void unlockCCB();
  [[nodiscard]] Callback unlocker();
  /// Locks, and reports the tap.
  void lockFor(std::string_view event);
  void armBackKey();
  void askToQuit();

  void leave(Callback then);
  /// Makes sure of the packs, then leaves for `route`.
  template <class Route>
  void takeRoad(const char* packLabel, const char* event, Route route);
  void goToClub();
  void goToLuckySpin(const char* packLabel);

  void openAchievements();
  void openSettings();
  void openNews();
  void writeFeedback();
  void bindFacebook();
  void openFirstPurchase();

  Client& client_;
  base::Agent agent_;
  routes::Lobby route_;
  LobbyView view_;
  FreeChips freeChips_;
  /// Null until the first slide has ended.
  TopBar* topBar_ = nullptr;
  /// From the end of the entry until the lobby is left, an unlock arms the back key.
  bool live_ = false;
  base::Connection backKey_;
  base::Connection developerKeys_;
};

}  // namespace rozu
