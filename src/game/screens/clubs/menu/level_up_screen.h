#pragma once

#include "base/agent.h"
#include "game/shell/routes/clubs.h"
#include "game/shell/routes/lobby.h"

namespace rozu {

struct Client;

/// Between a match and its result: the new level, each achievement earned, and the mode that the level opens.
class LevelUpScreen {
 public:
  LevelUpScreen(Client& client, base::Agent agent, routes::LevelUp route);
  LevelUpScreen(const LevelUpScreen&) = delete;
  LevelUpScreen& operator=(const LevelUpScreen&) = delete;

 private:
  void announceNextAchievement();
  /// False, with a warning, for an achievement that lacks its words.
  bool congratulate(int achievementId);
  void announceUnlockedMode();
  template <class Route>
  void offerMode(routes::Milestone::Id popup);
  void goToRematch() const;

  Client& client_;
  base::Agent agent_;
  ClubMatchData match_;
};

}  // namespace rozu
