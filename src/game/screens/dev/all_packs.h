#pragma once

#include <functional>

namespace rozu {

class Packs;

/// Downloads every pack that is missing and calls back, perhaps at once. A developer's short cut passes none of the
/// menus that would offer them. The first failure is logged and ends the downloading.
void withAllPacks(Packs& packs, std::function<void()> then);

}  // namespace rozu
