/*
 * Places the two dots that show the chosen spin, the one on the disc at full size and its twin on
 * the button at a sixth.
 */
#include "game/table/controls/spin_disc.h"

#include "physics/stroke.h"

namespace rozu {
namespace {

constexpr double kDiscToButton = 6;

kivo::Node nodeIfAny(const kivo::Layout& layout, std::string_view name) {
  return layout.has(name) ? layout.node(name) : kivo::Node();
}

}  // namespace

SpinDisc::SpinDisc(const kivo::Layout& layout)
    : disc_(nodeIfAny(layout, "layer_mainball")),
      dot_(nodeIfAny(layout, "red")),
      buttonDot_(nodeIfAny(layout, "img_mainballdot")) {}

void SpinDisc::setDot(kivo::Vec2 offset) const {
  const double beyond = offset.length() / physics::large_techball_radius;
  // Keeps the direction: at twice the radius `beyond` is 2, and halving the offset lands it on the
  // rim.
  if (beyond > 1) offset = offset / beyond;
  dot_.setPosition(offset);
  buttonDot_.setPosition(offset / kDiscToButton);
}

}  // namespace rozu
