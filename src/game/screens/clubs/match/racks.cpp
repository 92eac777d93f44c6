/*
 * Shows which balls each player has left, once the groups are settled. `redraw` compares the balls
 * last put on show with the live ones, blinks the slots of those that have gone, and refills both
 * racks after a delay. The first redraw finds the lists empty, so it blinks nothing and just
 * fills.
 */
#include "game/screens/clubs/match/racks.h"

#include <cmath>

#include "engine/framework/transition.h"
#include "game/screens/ingame/match_band/scoreboard.h"
#include "game/table/club/club_rules.h"
#include "game/table/club/pool8.h"

namespace rozu {
namespace {

constexpr base::Seconds kBlinkTime = 0.6;
// Longer than `kBlinkTime`, so the blink is over before the slots get other balls.
constexpr base::Seconds kRefillDelay = 0.7;

/// Out, in and out again.
double blinkAlpha(double progress) { return std::abs(1 - std::fmod(progress * 3, 2)); }

}  // namespace

Racks::Racks(base::Agent agent, kivo::Layout layout, const Pool8& game)
    : agent_(std::move(agent)),
      layout_(std::move(layout)),
      game_(game),
      own_{rackSlots(layout_, protocol::kThisPlayer), {}},
      opponents_{rackSlots(layout_, protocol::kOpponent), {}} {}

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
    // The blink passes alpha 1, 0, 1 and 0 at progress 0, 1/3, 2/3 and 1, so it ends with the slot
    // unseen.
    kivo::transition::timePeriod(agent_, kBlinkTime,
                                 [slot = rack.slots[index]](double progress) { slot.setAlpha(blinkAlpha(progress)); });
  }
}

// The balls returned are kept for the next `blinkPotted`, where index for index they must match
// the slots.
void Racks::fill(Rack& rack, int group) const {
  rack.balls = fillRack(rack.slots, group, [this](int number) { return game_.ball_live(number); });
}

}  // namespace rozu
