#pragma once

#include <functional>
#include <vector>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/client/clubs/club_carousel.h"
#include "game/shell/routes/clubs.h"

namespace rozu {

struct Client;
class TopBar;

/// The seven clubs under the top bar. Lets the player into one whose level, stake and packs are in order.
class ClubLobbyScreen {
 public:
  ClubLobbyScreen(Client& client, base::Agent agent, routes::ClubLobby route);
  ClubLobbyScreen(const ClubLobbyScreen&) = delete;
  ClubLobbyScreen& operator=(const ClubLobbyScreen&) = delete;

 private:
  using Callback = std::function<void()>;

  [[nodiscard]] std::vector<NodeMove> entrance(bool noAction) const;
  void fadeToSkyline(int club);
  void openTopBar();
  void goLive();
  void inviteToFirstMatch();

  void lockCCB() const;
  void unlockCCB() const;
  [[nodiscard]] Callback unlocker() const;

  void tryToEnter(int club);
  void explainLock(int club) const;
  void enter(int club);
  void goBack();
  void leave(bool noAction, Callback then);

  Client& client_;
  base::Agent agent_;
  routes::ClubLobby route_;
  kivo::Layout layout_;
  ClubCarousel carousel_;
  kivo::Node skyline_;
  TopBar* public_ui_ = nullptr;
};

}  // namespace rozu
