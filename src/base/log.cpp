#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace base {
namespace {

std::mutex tapLock;
std::function<void(std::string_view)> logTap;

}  // namespace

void writeLogLine(std::string_view prefix, fmt::string_view format, fmt::format_args args) {
  const std::string line = std::string(prefix) + fmt::vformat(format, args);
  std::fwrite((line + '\n').data(), 1, line.size() + 1, stderr);
  const std::scoped_lock hold(tapLock);
  if (logTap) logTap(line);
}

void tapLog(std::function<void(std::string_view line)> tap) {
  const std::scoped_lock hold(tapLock);
  logTap = std::move(tap);
}

}  // namespace base
