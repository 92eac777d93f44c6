/*
 * Turns a knob in the layout into a lever that is dragged along one axis and pulled back by a
 * pinned scroll. A separate touch node takes the finger, the scroll moves the knob, and the knob's
 * position in turn shapes the rod and decides on release whether the pull counts.
 */
#include "game/screens/rewards/spin/lever.h"

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr double kTravel = 140;
// 84 of the 140 units: a release at 100 counts, one at 50 only springs back.
constexpr double kCountingPull = 0.6 * kTravel;
/// The knob comes towards the player as it goes down.
constexpr double kKnobGrowth = 0.1;
constexpr double kVolume = 0.7;
constexpr kivo::ScrollFeel kSpring{.friction = 2000, .pinGravity = 4500, .pinFriction = 1500, .maxVelocity = 1000};

}  // namespace

void armLever(Client& client, const kivo::Layout& layout, std::function<void()> onPull) {
  const kivo::Node knob = layout.node("img_punchboard_ball");
  // Range, pin and pull are all measured from here, so the lever must be armed while the knob is
  // at rest.
  const double rest = knob.y();
  const kivo::Size reach = layout["layer_finger"].settings().size;

  // The scroll runs against the knob's y: -rest is the top of the travel and -rest - 140 the
  // bottom. The one pin at -rest is what brings the knob back.
  auto spring = kivo::ScrollArgs::moving(knob, kivo::Axis::Y, -rest - kTravel, -rest, kSpring);
  spring.pinlist = {-rest};
  spring.rtAgent = layout.agent();
  kivo::TouchNode& luckyNode =
      client.ui.touchNode(layout.agent(), knob.parent().newNode().setPosition(knob.position()));
  luckyNode.withShape(kivo::hit::Rect::withSize(reach.width, reach.height)).catchScroll(std::move(spring));

  luckyNode.evScroll.add([knob, rest, rod = layout.node("img_punchboard_rod")](double) {
    // 0 at rest and 1 at the bottom, where the knob is 1.1 times its size and the rod has shrunk
    // to nothing.
    const double pull = (knob.y() - rest) / kTravel;
    knob.setScale(1 + kKnobGrowth * pull);
    rod.setScaleY(1 - pull);
  });
  Sounds& sounds = client.sounds;
  luckyNode.evDragBegin.add([&sounds](const kivo::TouchEvent&) { sounds.playSound("punchboard_bardown", kVolume); });
  luckyNode.evDragEnd.add([&sounds, knob, rest, onPull = std::move(onPull)](const kivo::TouchEvent&) {
    if (knob.y() != rest) sounds.playSound("punchboard_barup", kVolume);
    if (knob.y() - rest > kCountingPull) onPull();
  });
}

}  // namespace rozu
