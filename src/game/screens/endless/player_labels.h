#pragma once

#include <string>
#include <string_view>

#include "engine/framework/text/free_text.h"
#include "engine/ui/layout/layout.h"

// The writing on a player's card or ranking row. Each replaces what the node showed.
namespace rozu {

void writePlayerName(kivo::Engine& engine, const kivo::Node& node, const std::string& name, double width,
                     kivo::TextAnchor anchor = kivo::TextAnchor::Left);

/// On the star beside an avatar.
void writePlayerLevel(const kivo::Layout& layout, std::string_view node, int level);

}  // namespace rozu
