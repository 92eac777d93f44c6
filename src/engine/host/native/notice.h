#pragma once

#include <string>

#include "base/agent.h"
#include "engine/host/node.h"

namespace kivo {

class NativeViews;

/// What `NativeViews::makeText` shows. It removes `agent` when it has faded, and goes early if that ends first.
void showNotice(const NativeViews& views, const Node& layer, const base::Agent& agent, std::string text);

}  // namespace kivo
