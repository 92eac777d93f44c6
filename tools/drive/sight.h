#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/rig.h"
#include "engine/ui/inspection.h"

namespace drive {

/// The topmost visible text that is `wanted`, or else the topmost that contains it. Line breaks and runs of blanks
/// count as one blank.
[[nodiscard]] std::optional<kivo::VisibleText> findText(rozu::Client& client, std::string_view wanted);

/// The tappable button with that symbol or selector. Of several, the `nth` in reading order, counted from 1.
[[nodiscard]] std::optional<kivo::LiveButton> findButton(rozu::Client& client, std::string_view name, int nth = 1);

/// The tappable button captioned `caption`. Of several, the `nth` in reading order.
[[nodiscard]] std::optional<kivo::LiveButton> findCaption(rozu::Client& client, std::string_view caption, int nth = 1);

/// The screen's name, its tappable buttons and its visible texts, with their stage positions.
[[nodiscard]] std::string describeScreen(rozu::Client& client);

}  // namespace drive
