/*
 * Hangs the halo and the hand on the cue ball's node, so both move with it. The halo's two fades
 * share one connection, since only one of them should drive its alpha.
 */
#include "game/table/balls/hand_markers.h"

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/transition.h"
#include "game/table/balls/ball.h"

namespace rozu {
namespace {

constexpr kivo::Vec2 kHandOffset{13, -13};
constexpr kivo::Vec2 kHaloOffset{3, -3};
constexpr double kHaloAlpha = 0.8;
constexpr base::Seconds kHaloFadeIn = 1;
constexpr base::Seconds kHaloFadeOut = 0.5;

}  // namespace

HandMarkers::HandMarkers(kivo::Engine& engine, base::Agent agent, const kivo::Node& cueBall)
    : agent_(std::move(agent)),
      halo_(kivo::newImageRectWithAni(cueBall, engine.animation("res://ani/ui/ui_ingamepublic.plist"),
                                      "ui_ingamepublic_tablefree.png")),
      hand_(newBallFrame(engine, cueBall, "ui_ingame_hand.png")) {
  halo_.setAlpha(0).hide();
  halo_.setPosition(kHaloOffset);
  hand_.setPosition(kHandOffset).hide();
}

void HandMarkers::showBigBall() {
  // Cleared before showing, so that no alpha left from an earlier fade flashes up.
  halo_.setAlpha(0).show();
  fade_ = kivo::transition::change(agent_, halo_, kHaloFadeIn, &kivo::Node::setAlpha, 0, kHaloAlpha);
}

// Starts from the present alpha: a ball dropped when the halo has reached 0.4 fades from there
// without a jump. The halo is hidden only once the fade ends.
void HandMarkers::hideBigBall() {
  fade_ = kivo::transition::change(agent_, halo_, kHaloFadeOut, &kivo::Node::setAlpha, halo_.alpha(), 0,
                                   [halo = halo_] { halo.hide(); });
}

}  // namespace rozu
