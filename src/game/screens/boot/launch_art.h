#pragma once

#include "base/agent.h"
#include "engine/host/node.h"

namespace rozu {

// What the start-up screens draw before any layout can be trusted to be up to date.

/// The game's name, which stands in the same place from the version check until the first menu.
void addGameLogo(const kivo::Node& stage);

/// The turning ring of the start-up screens, as a new child of `parent`. It turns for as long as `agent` runs.
kivo::Node addSpinner(const kivo::Node& parent, const base::Agent& agent, kivo::Vec2 position);

/// The ring over the word "Loading", at their place on the stage.
kivo::Node addLoadingIndicator(const kivo::Node& stage, const base::Agent& agent);

}  // namespace rozu
