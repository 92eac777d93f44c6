#pragma once

#include <functional>

#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

/// From now on the layout's lever can be dragged down and springs back. `onPull` runs when it is let go far enough
/// down.
void armLever(Client& client, const kivo::Layout& layout, std::function<void()> onPull);

}  // namespace rozu
