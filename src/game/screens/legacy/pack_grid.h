#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/routes/legacy.h"

namespace rozu {

struct Client;

/// The first six levels of a pack as buttons, each opening its level as the list would.
class PackGrid {
 public:
  PackGrid(Client& client, base::Agent agent, routes::ChallengePacks route);

 private:
  void play(int levelid);

  Client& client_;
  base::Agent agent_;
  routes::ChallengePacks route_;
  kivo::Layout layout_;
};

}  // namespace rozu
