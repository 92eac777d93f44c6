#pragma once

#include <algorithm>
#include <string_view>

namespace server {

/// Seconds on the steady clock, which a step of the date does not move.
using Time = double;

/// Our estimate of when a client shows what we push. Its queue rests for 4 s after the table appears, then plays one
/// message a second, plays only the last of a run of equal ones, and waits while balls roll.
class Playback {
 public:
  /// The client's table appears, or appears again, at `time`.
  void start(Time time) {
    nextSlot_ = time + kFirstWait;
    lastCommand_ = {};
  }

  /// When a message pushed `now` will be played. `command` must be a literal.
  Time push(std::string_view command, Time now) {
    const bool replacesWaiting = command == lastCommand_ && lastSlot_ > now;
    if (!replacesWaiting) {
      lastCommand_ = command;
      lastSlot_ = std::max(now, nextSlot_);
      nextSlot_ = lastSlot_ + kPace;
    }
    return lastSlot_;
  }

  void ballsRollUntil(Time time) { nextSlot_ = std::max(nextSlot_, time); }

  /// How long a new message would wait.
  [[nodiscard]] Time backlog(Time now) const { return nextSlot_ - now; }

 private:
  static constexpr Time kFirstWait = 4;
  static constexpr Time kPace = 1;

  std::string_view lastCommand_;
  Time lastSlot_ = 0;
  Time nextSlot_ = 0;
};

}  // namespace server
