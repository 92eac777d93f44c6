#pragma once

#include <optional>

#include "game/dialogs/art_font/time_util.h"
#include "game/screens/endless/life_row.h"
#include "game/screens/ingame/ingame.h"
#include "game/screens/legacy/level_list.h"
#include "game/shell/routes/legacy.h"
#include "game/table/pool_challenge.h"

namespace rozu {

/// One staged challenge level: its clock, its lives, and energy for every replay and every step on to the next level.
/// Each start is a fresh load of the screen.
class ChallengeScreen {
 public:
  /// Throws `std::out_of_range` for a level that the list does not have.
  ChallengeScreen(Client& client, base::Agent agent, routes::StagedChallenge route);

 private:
  void dress();
  void bindButtons();
  void showTip();
  void offerReplay();
  void spendForReplay();
  void win();
  void lose();
  void showResult(bool won, routes::Callback restart, std::function<void(bool next)> onClose);
  void next();
  void startLevel(const ChallengePlace& place, bool spendsNothing);
  void leave();

  Client& client_;
  base::Agent agent_;
  const ChallengeLevels levels_;
  const ChallengePlace place_;
  Ingame frame_;
  PoolChallenge& game_;
  LifeRow lives_;
  std::optional<TimeUtil> clock_;
};

}  // namespace rozu
