#pragma once

#include "engine/framework/plist.h"

namespace kivo {

/// The properties of a layout's particle node under the keys of a particle file. What the node leaves out stays out.
[[nodiscard]] Plist convertParticleSettings(const Plist& properties);

}  // namespace kivo
