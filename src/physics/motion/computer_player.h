#pragma once

#include <cstdint>

#include "physics/motion/simulation.h"

namespace physics {

/// The proposals of `Table::doAI` and `Table::doAIWithBallInHand`, from where the balls rest. They line shots up by
/// geometry, easiest first, and rehearse each on a copy of the table. Effort is counted in sweeps, not time, so the
/// choice is the same on every machine; `effort`, if given, is told how many it took.
[[nodiscard]] Stroke chooseStroke(const Simulation& simulation, BallMask targets, std::int64_t* effort = nullptr);
[[nodiscard]] Placement chooseWithBallInHand(const Simulation& simulation, BallMask targets, Area area,
                                             std::int64_t* effort = nullptr);

}  // namespace physics
