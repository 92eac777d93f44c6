#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/layout/layout.h"

namespace kivo {
class Engine;
}

// What the parts of the lucky spin's machine share.
namespace rozu {

inline constexpr const char* kSpinSheet = "res://ani/ui/ui_punchboard.plist";

/// A new child of `parent` that shows the sheet's frame "ui_punchboard_NAME.png".
kivo::Node newBoardSprite(kivo::Engine& engine, const kivo::Node& parent, std::string_view name);

/// New nodes, `perSide` a side, clockwise round the rectangle of the layout's markers `corner`1 to `corner`4.
[[nodiscard]] std::vector<kivo::Node> newRing(const kivo::Layout& layout, std::string_view corner, int perSide);

}  // namespace rozu
