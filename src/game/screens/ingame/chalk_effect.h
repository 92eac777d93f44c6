#pragma once

#include <functional>
#include <string>

#include "base/agent.h"
#include "engine/host/node.h"

namespace rozu {

struct Client;

/// Plays one pass of a chalk's effect ("powerful", "extention" or "broken") under `parent`, or on a stage of its own
/// for a default `parent`, once its pictures, sheet and layout are read; then lets them go and calls `done`.
void playChalkEffect(Client& client, const base::Agent& agent, const kivo::Node& parent, const std::string& action,
                     std::function<void()> done = {});

}  // namespace rozu
