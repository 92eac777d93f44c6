/*
 * Reads dates from the system clock and durations from the steady one, and asks the system's time
 * zone rules for offsets.
 */
#include "base/wall_clock.h"

#include <chrono>
#include <ctime>

namespace base {

double SystemClock::now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double SystemClock::elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffsetAt(std::int64_t time) const {
  const auto moment = static_cast<std::time_t>(time);
  std::tm local{};
  // Fills a buffer of this call's own, so threads do not share one.
  localtime_r(&moment, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace base
