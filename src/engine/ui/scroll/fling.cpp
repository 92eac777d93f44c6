/*
 * Works out, one step at a time, how a released value flies on, slows and comes to rest. The
 * caller passes in the last motion and feeds the result back until `over` is set. Pins take
 * precedence, then the pull back into the range, and without either the value just coasts. From
 * step to step the object itself changes only `target_`, so it serves a single fling.
 */
#include "engine/ui/scroll/fling.h"

#include <algorithm>
#include <array>

namespace kivo {
namespace {

int sign(double number) { return static_cast<int>(number > 0) - static_cast<int>(number < 0); }

Fling::Motion restingAt(double value) { return {.value = value, .over = true}; }

}  // namespace

Fling::Motion Fling::advance(Motion from, base::Seconds step) {
  if (!args_.pinlist.empty()) return seekPin(from, step);
  return args_.feel.pinBack ? springBack(from, step) : coast(from, step);
}

Fling::Motion Fling::coast(Motion from, base::Seconds step) const {
  // The step is travelled at the old speed and friction follows: with friction 2000, a velocity of
  // 100 over 0.016 s moves the value by 1.6 and leaves 68.
  Motion next{from.value + from.velocity * step, slowed(from.velocity, step)};
  if (next.velocity == 0) return restingAt(next.value);
  // A value stopped here is reported as over by the next step, which starts with no velocity.
  next.velocity = stoppedAtEnds(next, args_.highest());
  return next;
}

Fling::Motion Fling::seekPin(Motion from, base::Seconds step) {
  Motion next = cappedMove(from, step);
  // The pin is chosen on the first step and kept, so later changes of direction do not change the
  // goal.
  if (!target_) notice_(target_ = pinAhead(next));
  const double pin = args_.pinlist[*target_];
  next.velocity = stoppedAtEnds(next, springTop());

  // Equal signs mean that the pin was not crossed in this step. A pull that would reverse the
  // motion first brings it to 0, and the next step starts back from there.
  if (sign(from.value - pin) == sign(next.value - pin)) {
    const double velocity = pulled(next, pin, step);
    next.velocity = velocity * next.velocity < 0 ? 0 : velocity;
  } else if (next.velocity != 0) {
    // A crossing costs `pinFriction`. With 1500, a speed of 1000 ends on the pin, while 1800 goes
    // past it with 300 left.
    if (std::abs(next.velocity) <= args_.feel.pinFriction) return restingAt(pin);
    next.velocity -= sign(next.velocity) * args_.feel.pinFriction;
  }
  next.velocity = slowed(next.velocity, step);
  return next;
}

Fling::Motion Fling::springBack(Motion from, base::Seconds step) {
  Motion next = cappedMove(from, step);
  const std::array bounds{args_.minValue, std::max(args_.minValue, args_.maxValue)};
  std::optional<std::size_t> beyond;
  if (next.value < bounds[0]) beyond = 0;
  if (next.value > bounds[1]) beyond = 1;
  notice_(beyond);
  next.velocity = slowed(stoppedAtEnds(next, springTop()), step);

  // Back in the range, or right across a short one.
  if (target_ && target_ != beyond) return restingAt(bounds[beyond.value_or(*target_)]);
  // Remembered for the next step. With bounds 0 and 300, a value of 320 stores 1, and if the next
  // step brings it to 290 it rests at 300 instead of running on inside.
  target_ = beyond;
  if (!beyond) return next.velocity == 0 ? restingAt(next.value) : next;
  // With no gravity nothing would bring the value back, so it is put on the bound once it stops.
  if (args_.feel.pinGravity == 0 && next.velocity == 0) return restingAt(bounds[*beyond]);
  next.velocity = pulled(next, bounds[*beyond], step);
  return next;
}

Fling::Motion Fling::cappedMove(Motion from, base::Seconds step) const {
  const double velocity = std::clamp(from.velocity, -args_.feel.maxVelocity, args_.feel.maxVelocity);
  return {from.value + velocity * step, velocity};
}

double Fling::stoppedAtEnds(const Motion& motion, double top) const {
  // Only outward motion is stopped. A value at or past an end may still move inward.
  const bool blocked = motion.velocity < 0 ? motion.value <= args_.lowest() : motion.value >= top;
  return blocked ? 0 : motion.velocity;
}

double Fling::slowed(double velocity, base::Seconds step) const {
  return sign(velocity) * std::max(0.0, std::abs(velocity) - args_.feel.friction * step);
}

double Fling::pulled(const Motion& motion, double toward, base::Seconds step) const {
  return motion.velocity + (motion.value < toward ? 1 : -1) * args_.feel.pinGravity * step;
}

/// Below `highest` only when the content is too short to scroll, which then gives less.
double Fling::springTop() const { return std::max(args_.lowest(), args_.maxValue) + args_.feel.pinBack.value_or(0); }

// Needs at least one pin. With pins 0, 100 and 200 and a value of 130, upward motion picks index
// 2, and downward motion or none picks 1.
std::size_t Fling::pinAhead(const Motion& motion) const {
  const auto& pins = args_.pinlist;
  if (motion.value < pins.front()) return 0;
  for (std::size_t upper = 1; upper < pins.size(); ++upper) {
    if (motion.value <= pins[upper]) return motion.velocity > 0 ? upper : upper - 1;
  }
  return pins.size() - 1;
}

}  // namespace kivo
