/*
 * Draws the power slider and holds how far it is pulled. The variant, chosen once from the
 * player's hand and the screen, picks the layout nodes and the direction of the pull; setTravel
 * then keeps the pole and the fading track in step with the travel.
 */
#include "game/table/controls/power_slider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/host/resources.h"
#include "game/client/client.h"
#include "game/shell/record.h"
#include "game/shell/screen_mode.h"
#include "game/table/aiming/cue.h"
#include "physics/stroke.h"

namespace rozu {
namespace {

// In the slider's own frame the cue points along x and is pulled the other way.
constexpr kivo::Box kWindow = kivo::Box::anchored({320, 60});
constexpr kivo::Box kTouchArea = kivo::Box::fromEdges(-195, -50, 185, 50);
constexpr kivo::Vec2 kGrip{140, 0};

/// By variant, from 1.
constexpr std::array<kivo::Vec2, 4> kPullDirections{{{0, 1}, {0, 1}, {-1, 0}, {1, 0}}};

// The hand's number is raised by 2 on screens other than isPhone5, which leads from the vertical
// pulls of variants 1 and 2 to the horizontal ones of 3 and 4.
int variantFor(const Client& client) {
  return static_cast<int>(client.record.getLOrR()) + (client.screenMode.isPhone5() ? 0 : 2);
}

std::string numbered(std::string_view name, int variant) { return fmt::format("{}{}", name, variant); }

}  // namespace

PowerSlider::PowerSlider(const Client& client, const kivo::Layout& layout)
    : variant_(variantFor(client)),
      layer_(layout.node(numbered("layer_hit", variant_))),
      track_(layout.get(numbered("pole_bg", variant_))),
      pole_(layout.node(numbered("pole", variant_))),
      picture_(pole_.newImage(kHouseCue)) {
  layout.node(numbered("layer_pole", variant_)).addClip(kWindow);
  track_.touchNode().withShape(kivo::hit::Rect{kTouchArea});

  // Moves the slider towards its own side by 7/5 of widthModify, rounded down: 11 gives 15, or -15
  // for the left hand.
  const double outward = std::floor(client.screenMode.widthModify * 7 / 5);
  layer_.move({client.record.getLOrR() == Hand::Left ? -outward : outward, 0});
}

void PowerSlider::setCue(std::string_view picture) const {
  if (kivo::Resources* resources = picture_.resources()) picture_->setTexture(resources->texture(picture));
}

void PowerSlider::setTravel(double travel) {
  // The limit keeps the power between 0 and 1. At half travel the track is half faded, and at full
  // travel it is gone.
  travel_ = std::clamp<double>(travel, 0, physics::pole_control_wide);
  pole_.setX(-travel_);
  track_.node().setAlpha(1 - travel_ / physics::pole_control_wide);
}

kivo::Vec2 PowerSlider::pullDirection() const { return kPullDirections.at(static_cast<std::size_t>(variant_ - 1)); }

kivo::Vec2 PowerSlider::grip() const { return track_.node().localToWorld(kGrip); }

}  // namespace rozu
