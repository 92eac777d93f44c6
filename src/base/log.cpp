#include "base/log.h"

#include <cstdio>
#include <string>

namespace base {

void writeLogLine(std::string_view prefix, fmt::string_view format, fmt::format_args args) {
  const std::string line = std::string(prefix) + fmt::vformat(format, args) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace base
