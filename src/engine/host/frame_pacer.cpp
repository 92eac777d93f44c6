#include "engine/host/frame_pacer.h"

#include <algorithm>

namespace kivo {

int FramePacer::takeTicks(base::Seconds now) {
  const double ticksLate = (now - nextTick_) / base::kTickStep;
  if (ticksLate < 0) return 0;
  if (ticksLate >= kMostTicks) {
    nextTick_ = now + base::kTickStep;
    return kMostTicks;
  }
  // Half a tick of slack: on a 60 Hz display a frame that is a hair late must not run two ticks, and the next one none.
  const int ticks = 1 + static_cast<int>(std::max(ticksLate - 0.5, 0.0));
  nextTick_ += ticks * base::kTickStep;
  return ticks;
}

}  // namespace kivo
