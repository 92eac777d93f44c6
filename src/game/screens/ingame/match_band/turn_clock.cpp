/*
 * Draws the time left in a turn as a ring round one of two faces. start shows the chosen player's
 * ring, hides the other and runs a transition down to 0, whose steps call show. show takes the
 * colour from colourAt and sets the ring's length. timeDown_ holds the transition so that stop can
 * cancel it, and its end fires expired.
 */
#include "game/screens/ingame/match_band/turn_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/framework/transition.h"
#include "engine/host/resources.h"
#include "game/client/client.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

using kivo::Color;
using kivo::presentations::WheelProgress;

constexpr Color kGreen = Color::rgb(0x00ff00);
constexpr Color kWhite = Color::rgb(0xffffff);
constexpr Color kGold = Color::rgb(0xe9bf2c);
constexpr Color kRed = Color::rgb(0xff0000);
constexpr base::Seconds kHurry = 10;
constexpr base::Seconds kAlarm = 5;
constexpr double kRingSize = 98;

kivo::NodeWith<WheelProgress> newRing(const kivo::Node& parent) {
  auto ring =
      parent.add<WheelProgress>(parent.resources()->texture("res://ani/ui/ui_ingame_mainframe_green.png"), kRingSize);
  ring.setScale(-kRingSize / 2, kRingSize / 2);
  return ring;
}

}  // namespace

Color TurnClock::colourAt(base::Seconds remaining) {
  if (remaining >= kHurry) return kGreen;
  // The fraction makes the blink: 7.6 is white and 7.2 gold, then 3.6 is white and 3.2 red.
  if (remaining - std::floor(remaining) >= 0.5) return kWhite;
  return remaining >= kAlarm ? kGold : kRed;
}

TurnClock::TurnClock(Client& client, base::Agent agent, const kivo::Layout& layout)
    : client_(client),
      agent_(std::move(agent)),
      rings_{newRing(layout.node("time_mask0")), newRing(layout.node("time_mask1"))} {}

void TurnClock::start(int player, std::optional<base::Seconds> time) {
  const Ring& ring = rings_.at(static_cast<std::size_t>(player));
  for (const Ring& each : rings_) each.parent().setVisible(each == ring);

  // A time of 45 is cut to 30, and a negative one becomes 0.
  const base::Seconds length = std::clamp(time.value_or(defultCDTime), 0.0, defultCDTime);
  show(ring, length);
  timeDown_ = kivo::transition::change(
      agent_, length, [this, ring](double remaining) { show(ring, remaining); }, length, 0, [this] { expired(); });
}

void TurnClock::show(const Ring& ring, base::Seconds remaining) const {
  const Color colour = colourAt(remaining);
  // The sound belongs to the change into red, so it comes once a blink and not on every step.
  if (colour == kRed && ring.color() != kRed) client_.sounds.playSound("pool_ingame_clock");
  ring.setColor(colour);
  // The share is of a whole turn, so one started with 15 seconds begins half full.
  ring->setValue(remaining / defultCDTime);
}

}  // namespace rozu
