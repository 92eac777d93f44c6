#pragma once

#include <string>

#include "base/agent.h"
#include "engine/host/node.h"

namespace kivo {
class Engine;
}

namespace rozu {

class Packs;

/// Shows a picture that is downloaded singly, such as "res://ani/img_shop/ui_shop_gem1.png": at once if it is here,
/// and otherwise a spinner until it is. Returns the new child of `parent` that holds it; remove that to replace it.
kivo::Node showPackPicture(kivo::Engine& engine, Packs& packs, const base::Agent& agent, const kivo::Node& parent,
                           const std::string& uri, base::Seconds fetchDelay = 0);

/// The turning flower of a picture on its way, a new child of `parent` that runs on `agent`.
kivo::Node newLoadingFlower(kivo::Engine& engine, const kivo::Node& parent, const base::Agent& agent);

/// An achievement's medal, 128 pixels square.
[[nodiscard]] std::string achievementIconUri(int achievementId);

}  // namespace rozu
