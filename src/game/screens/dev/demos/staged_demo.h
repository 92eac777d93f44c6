#pragma once

#include "game/screens/ingame/ingame.h"
#include "game/screens/ingame/match_band/turn_clock.h"
#include "game/shell/routes/dev.h"

namespace rozu {

class Video;

/// A lesson's demonstration that looks like an opponent's turn in the second club, for making promotional videos.
class StagedDemo {
 public:
  StagedDemo(Client& client, base::Agent agent, routes::StagedDemo route);

 private:
  void dressUp();
  void showRacks() const;
  void leave() const;

  Client& client_;
  base::Agent agent_;
  routes::StagedDemo route_;
  Ingame frame_;
  Video& game_;
  TurnClock clock_;
};

/// What the navigator makes: it puts up a `StagedDemo` once the club's pack is here.
struct StagedDemoOverlay {
  StagedDemoOverlay(Client& client, const base::Agent& agent, routes::StagedDemo route);
};

}  // namespace rozu
