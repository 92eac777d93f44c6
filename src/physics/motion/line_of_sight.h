#pragma once

#include "physics/motion/simulation.h"
#include "physics/sight.h"

namespace physics {

/// Longer than the table's diagonal.
inline constexpr Real kSightRange = real(2.25);

/// What ball `id` would meet first along the unit vector `heading` if no other ball moved. The
/// impact's time is a share of `kSightRange`.
[[nodiscard]] Impact firstInLine(const Simulation& simulation, int id, Vec heading);

/// The aiming line along the unit vector `aim`, from the same sweeps and bounces as a real shot.
[[nodiscard]] Sight lookAlong(const Simulation& simulation, Vec aim);

}  // namespace physics
