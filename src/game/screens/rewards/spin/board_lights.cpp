/*
 * Lays a ring of dark bulbs with a glow over each, and drives the glows either as a running light
 * or as a common blink. The chase keeps itself going through zero timeouts on a child agent, so
 * removing that agent stops both the steps and the fades. Blinking runs on its own interval, and
 * going back to the chase means ending that interval first.
 */
#include "game/screens/rewards/spin/board_lights.h"

#include "engine/framework/transition.h"
#include "game/screens/rewards/spin/board_art.h"

namespace rozu {
namespace {

constexpr int kLightsPerSide = 30;
constexpr base::Seconds kAfterglow = 0.2;
constexpr base::Seconds kBlinkInterval = 0.2;

}  // namespace

BoardLights::BoardLights(kivo::Engine& engine, const kivo::Layout& layout) : agent_(layout.agent()) {
  for (const kivo::Node& socket : newRing(layout, "pos_punchboard_light", kLightsPerSide)) {
    newBoardSprite(engine, socket, "lightoff");
    glows_.push_back(newBoardSprite(engine, socket, "lighton").hide());
  }
}

void BoardLights::chase() {
  chase_ = agent_.child();
  chaseFrom(0, 1);
}

/// Every other pass skips every other bulb, and so runs twice as fast.
void BoardLights::chaseFrom(std::size_t light, std::size_t stride) {
  // With 120 bulbs a pass of stride 1 ends after bulb 119. The next lights 0, 2, 4 up to 118 in
  // half as many steps, and then the stride is 1 again.
  if (light >= glows_.size()) return chaseFrom(0, stride == 1 ? 2 : 1);
  const kivo::Node glow = glows_[light].show().setAlpha(1);
  kivo::transition::change(chase_, glow, kAfterglow, &kivo::Node::setAlpha, 1, 0, [glow] { glow.hide(); });
  chase_.setTimeout(0, [this, light, stride] { chaseFrom(light + stride, stride); });
}

void BoardLights::blink() {
  chase_.remove();
  // The chase may have been cut off in mid-fade. This puts the glows back to full alpha and in
  // step, since the interval looks at the first glow alone to choose the next state.
  setAll(false);
  lightTimer_ = agent_.setInterval(kBlinkInterval, [this] { setAll(!glows_.front().visible()); });
}

void BoardLights::cleanLight() {
  // A delayed return that is still pending must go even if nothing blinks now, or it would end the
  // blinking of a later win.
  idleTimer_.cancel();
  // Without this a running chase would start over from bulb 0.
  if (!lightTimer_.active()) return;
  lightTimer_.cancel();
  setAll(false);
  chase();
}

void BoardLights::cleanLightAfter(base::Seconds delay) {
  idleTimer_ = agent_.setTimeout(delay, [this] { cleanLight(); });
}

void BoardLights::setAll(bool lit) const {
  for (const kivo::Node& glow : glows_) glow.setVisible(lit).setAlpha(1);
}

}  // namespace rozu
