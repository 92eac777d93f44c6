#pragma once

#include "base/agent.h"

namespace kivo {

/// Turns real time into ticks of exactly 1/60 s, whatever the display's own rate.
class FramePacer {
 public:
  /// The most ticks that one frame catches up on. Time beyond them is lost, so a slow machine plays slowly rather than
  /// falling ever further behind.
  static constexpr int kMostTicks = 6;

  explicit FramePacer(base::Seconds now) : nextTick_(now) {}

  /// How many ticks to run now; they count as run.
  [[nodiscard]] int takeTicks(base::Seconds now);
  [[nodiscard]] base::Seconds nextTick() const { return nextTick_; }

 private:
  base::Seconds nextTick_;
};

}  // namespace kivo
