#pragma once

#include "physics/motion/simulation.h"

namespace physics {

/// The proposal of `Table::doAI`. It lines shots up by geometry, easiest first, and rehearses each
/// on a copy of the table. Its effort is counted in steps, not time, so the choice is reproducible.
[[nodiscard]] Stroke chooseStroke(const Simulation& simulation, BallMask targets);

}  // namespace physics
