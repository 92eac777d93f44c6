#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/wall_clock.h"

namespace base {

/// Writes one whole line to the standard error stream. Safe from any thread.
void writeLogLine(std::string_view prefix, fmt::string_view format, fmt::format_args args);

/// From now on, every line written begins with the date and time of day, UTC, to the millisecond: an operator's log
/// needs them, while the game's console keeps its lines as they are.
void stampLogLines();

/// Also hands every line, without its time or its line break, to `tap`, on the thread that logs it; none stops that.
void tapLog(std::function<void(std::string_view line)> tap);

/// Prints a line on the console.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  writeLogLine("", format, fmt::make_format_args(args...));
}

/// Prints "Warning: " and a line about something that a healthy game never does. A scenario that causes one fails.
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  writeLogLine("Warning: ", format, fmt::make_format_args(args...));
}

/// Something that is tried again until it works, such as a commit on a full disk: it warns when the first try fails
/// and says when one works again, how long that took and after how many tries, but stays quiet in between.
class RepeatedFailure {
 public:
  /// `what` names the thing in both lines, such as "[match] settling match 12".
  RepeatedFailure(const SteadyClock& clock, std::string what) : clock_(clock), what_(std::move(what)) {}

  void failed(std::string_view why);
  void succeeded();
  [[nodiscard]] bool isFailing() const { return since_.has_value(); }

 private:
  const SteadyClock& clock_;
  std::string what_;
  std::optional<double> since_;
  int tries_ = 0;
};

}  // namespace base
