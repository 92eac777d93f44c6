/*
 * Formats each line in full on the calling thread, sends it to standard error in a single
 * `fwrite`, so that lines from several threads do not mix, and then hands it to the tap.
 * `RepeatedFailure` sits on top and turns a run of failures into two lines.
 */
#include "base/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

#include <fmt/format.h>

namespace base {
namespace {

std::atomic<bool> stamped = false;
std::mutex tapLock;
std::function<void(std::string_view)> logTap;

std::string timeOfDay() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace

void writeLogLine(std::string_view prefix, fmt::string_view format, fmt::format_args args) {
  const std::string line = std::string(prefix) + fmt::vformat(format, args);
  const std::string written = (stamped ? timeOfDay() : std::string()) + line + '\n';
  std::fwrite(written.data(), 1, written.size(), stderr);
  // Held while the tap runs, so a tap must neither log nor call `tapLog`: the mutex is not
  // recursive.
  const std::scoped_lock hold(tapLock);
  if (logTap) logTap(line);
}

void stampLogLines() { stamped = true; }

void tapLog(std::function<void(std::string_view line)> tap) {
  const std::scoped_lock hold(tapLock);
  logTap = std::move(tap);
}

// Failures at 10, 11 and 12 s and a success at 15 s give one warning, then "after 5.0 s and 3
// failed tries".
void RepeatedFailure::failed(std::string_view why) {
  ++tries_;
  if (since_) return;
  since_ = clock_.elapsed();
  warn("{} failed, and is tried again until it works: {}", what_, why);
}

void RepeatedFailure::succeeded() {
  if (!since_) return;
  log("{} works again, after {:.1f} s and {} failed tries", what_, clock_.elapsed() - *since_, tries_);
  since_.reset();
  tries_ = 0;
}

}  // namespace base
