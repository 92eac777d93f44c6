#pragma once

#include <optional>
#include <string_view>

namespace kivo {

inline constexpr std::string_view kDefaultLocale = "en-US";

/// The platform that the game behaves as. Every desktop counts as `Win32`.
enum class Os { Win32, Android, Ios };

/// "win32", "Android" or "iOS".
[[nodiscard]] std::string_view osName(Os os);
[[nodiscard]] std::optional<Os> osFromName(std::string_view name);

}  // namespace kivo
