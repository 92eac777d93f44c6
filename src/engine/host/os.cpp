/*
 * Turns a platform into its name and back; the way back compares against the same names, so the
 * case must match.
 */
#include "engine/host/os.h"

namespace kivo {

std::string_view osName(Os os) {
  switch (os) {
    case Os::Android:
      return "Android";
    case Os::Ios:
      return "iOS";
    case Os::Win32:
      break;
  }
  return "win32";
}

std::optional<Os> osFromName(std::string_view name) {
  for (const Os os : {Os::Win32, Os::Android, Os::Ios}) {
    if (osName(os) == name) return os;
  }
  return std::nullopt;
}

}  // namespace kivo
