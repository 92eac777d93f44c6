#pragma once

#include <map>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/screens/legacy/level_list.h"
#include "game/shell/routes/legacy.h"

namespace rozu {

struct Client;

/// The first six levels of a pack as cards, each opening its level as the list would. A card shows the level's
/// picture and name, and its star once the server's level states have come: lit when cleared, a lock when locked.
class PackGrid {
 public:
  PackGrid(Client& client, base::Agent agent, routes::ChallengePacks route);

 private:
  void dressChapter() const;
  void dressCards();
  void fetchStates();
  void mark(int card, int state) const;
  void play(int levelid);

  Client& client_;
  base::Agent agent_;
  routes::ChallengePacks route_;
  const ChallengeLevels levels_;
  /// Of the list's rows while locked; the cards take the same.
  const std::map<std::string, double> lockedBrightness_;
  kivo::Layout layout_;
};

}  // namespace rozu
