/*
 * Builds the loading indicator out of images and keeps one of them turning with the agent's
 * frames.
 */
#include "game/screens/boot/spinner.h"

namespace rozu {

kivo::Node addSpinner(const kivo::Node& parent, const base::Agent& agent, kivo::Vec2 position) {
  kivo::Node spinner = parent.newNode().setPosition(position);
  const kivo::Node ring = spinner.newImage("res://prelauncher/circle1.png");
  spinner.newImage("res://prelauncher/circle2.png");
  // The angle is set from the running time, not added up frame by frame, so the speed does not
  // depend on the frame rate.
  agent.onFrame([ring](base::Seconds time, base::Seconds) { ring.setRotation(time); });
  return spinner;
}

kivo::Node addLoadingIndicator(const kivo::Node& stage, const base::Agent& agent) {
  kivo::Node indicator = stage.newNode();
  indicator.newImage("res://launcher/text_loading.png").setPosition(480, 530);
  // Hangs under the indicator, so the text and the spinner can be moved or hidden together through
  // the returned node.
  addSpinner(indicator, agent, {480, 477});
  return indicator;
}

}  // namespace rozu
