/*
 * Draws the logo and the loading indicator at fixed places, so that they do not move when one
 * start-up screen replaces another.
 */
#include "game/screens/boot/launch_art.h"

namespace rozu {
namespace {

constexpr kivo::Vec2 kLogoPlace{480, 228};
constexpr double kLogoScale = 0.9;
constexpr kivo::Vec2 kRingPlace{480, 477};
constexpr kivo::Vec2 kWordPlace{480, 530};

}  // namespace

void addGameLogo(const kivo::Node& stage) {
  stage.newImage("res://launcher/logo.png").setPosition(kLogoPlace).setScale(kLogoScale);
}

kivo::Node addSpinner(const kivo::Node& parent, const base::Agent& agent, kivo::Vec2 position) {
  kivo::Node spinner = parent.newNode().setPosition(position);
  const kivo::Node ring = spinner.newImage("res://prelauncher/circle1.png");
  spinner.newImage("res://prelauncher/circle2.png");
  // The angle comes from the agent's clock and is not added up, so uneven frames do not change the
  // speed.
  agent.onFrame([ring](base::Seconds time, base::Seconds) { ring.setRotation(time); });
  return spinner;
}

kivo::Node addLoadingIndicator(const kivo::Node& stage, const base::Agent& agent) {
  kivo::Node indicator = stage.newNode();
  indicator.newImage("res://launcher/text_loading.png").setPosition(kWordPlace);
  addSpinner(indicator, agent, kRingPlace);
  // The word and the spinner both hang from this node, so removing it takes away both.
  return indicator;
}

}  // namespace rozu
