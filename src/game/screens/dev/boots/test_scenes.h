#pragma once

#include "base/agent.h"
#include "engine/framework/keyframes/action.h"
#include "game/screens/dev/routes.h"

// Each shows one thing on a white ground.
namespace rozu {

struct Client;

/// One ball, darkened as at the bottom of a pocket.
class TestBallScene {
 public:
  TestBallScene(Client& client, const base::Agent& agent, routes::TestBall route);
};

/// Plays the nine ways of dropping into a pocket, without end.
class PocketingLoop {
 public:
  PocketingLoop(Client& client, base::Agent agent, routes::PocketingLoop route);

 private:
  void play(std::size_t index);

  base::Agent agent_;
  kivo::Action player_;
};

/// Plays the Power chalk's effect once.
class ChalkEffectScene {
 public:
  ChalkEffectScene(Client& client, const base::Agent& agent, routes::ChalkEffect route);
};

}  // namespace rozu
