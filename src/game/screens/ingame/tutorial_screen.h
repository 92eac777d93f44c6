#pragma once

#include <optional>

#include "game/screens/ingame/ingame.h"
#include "game/screens/ingame/tutorial_fingers.h"
#include "game/shell/routes/lobby.h"

namespace rozu {

/// The first table: the tutor shows how to aim and how to shoot, and the player has one stroke at one ball.
class TutorialScreen {
 public:
  TutorialScreen(Client& client, base::Agent agent, routes::Tutorial route);

 private:
  enum class Tip { Aim = 1, Shoot, Done };

  void startGame();
  void listenTo(PoolGuide& game);
  void showTip(Tip tip);
  void fadeInTip(Tip tip);
  void revealSlider();
  void withdrawSlider();
  void miss();
  void win();
  void overCall();

  Client& client_;
  base::Agent agent_;
  routes::Tutorial route_;
  Ingame frame_;
  kivo::Node overlay_;
  kivo::FreeText tip_;
  std::optional<AimDemonstration> aimFinger_;
  SliderDemonstration sliderFinger_;
  base::ScopedConnection sliderFade_;
};

}  // namespace rozu
