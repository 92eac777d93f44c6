#include "game/screens/clubs/match/racks.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/framework/transition.h"
#include "game/table/club/club_rules.h"
#include "game/table/club/pool8.h"

namespace rozu {
namespace {

constexpr base::Seconds kBlinkTime = 0.6;
constexpr base::Seconds kRefillDelay = 0.7;

/// Out, in and out again.
double blinkAlpha(double progress) { return std::abs(1 - std::fmod(progress * 3, 2)); }

}  // namespace

Racks::Racks(base::Agent agent, kivo::Layout layout, const Pool8& game)
    : agent_(std::move(agent)),
      layout_(std::move(layout)),
      game_(game),
      own_(rackOf("ball")),
      opponents_(rackOf("ballr")) {}

Racks::Rack Racks::rackOf(std::string_view slotName) const {
  Rack rack;
  for (int slot = 1; slot <= kGroupSize; ++slot)
    rack.slots.push_back(layout_.node(fmt::format("{}{}", slotName, slot)));
  return rack;
}

void Racks::redraw() {
  const int group = game_.color();
  if (group == protocol::kOpenTable) return;
  layout_.show("layer_frameballs");
  blinkPotted(own_);
  blinkPotted(opponents_);
  agent_.setTimeout(kRefillDelay, [this, group] {
    fill(own_, group);
    fill(opponents_, otherGroup(group));
  });
}

void Racks::blinkPotted(const Rack& rack) const {
  for (std::size_t index = 0; index < rack.balls.size(); ++index) {
    if (game_.ball_live(rack.balls[index])) continue;
    kivo::transition::timePeriod(agent_, kBlinkTime,
                                 [slot = rack.slots[index]](double progress) { slot.setAlpha(blinkAlpha(progress)); });
  }
}

void Racks::fill(Rack& rack, int group) const {
  rack.balls.clear();
  for (int number = group - kGroupSize + 1; number <= group; ++number) {
    if (game_.ball_live(number)) rack.balls.push_back(number);
  }
  if (rack.balls.empty()) rack.balls.push_back(physics::kEightBall);

  for (std::size_t index = 0; index < rack.slots.size(); ++index) {
    const kivo::Node& slot = rack.slots[index].setAlpha(1).setVisible(index < rack.balls.size());
    if (slot.visible()) slot.changeAction(fmt::format("ui_frameballs_ball{}_01.png", rack.balls[index]));
  }
}

}  // namespace rozu
