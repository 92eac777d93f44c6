#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace base {

/// Writes one whole line to the standard error stream. Safe from any thread.
void writeLogLine(std::string_view prefix, fmt::string_view format, fmt::format_args args);

/// Also hands every line, without its line break, to `tap`, on the thread that logs it; none stops that.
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

}  // namespace base
