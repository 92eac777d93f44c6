#pragma once

#include <functional>

namespace rozu {

class Packs;

/// Fetches what the download dialog would offer, which a developer's short cut never passes, and calls back, perhaps at
/// once. The first failure is logged and ends the downloading.
void withAllPacks(Packs& packs, std::function<void()> then);

}  // namespace rozu
