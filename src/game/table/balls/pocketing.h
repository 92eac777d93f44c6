#pragma once

#include <functional>
#include <string>

#include "base/agent.h"
#include "game/table/balls/ball.h"
#include "physics/step.h"

namespace rozu {

/// Where a pocket's centre lies on the stage.
[[nodiscard]] StagePoint pocketCentre(int pocket);

/// The action of "data/action/inhole" for a ball that drops at `speed` from `offset` in the pocket's own frame, whose y
/// points toward the table.
[[nodiscard]] std::string pocketingAction(kivo::Vec2 offset, physics::Fixed speed);

/// Lets a likeness of `ball` rattle in the pocket and sink, under `parent`. The ball itself is left alone, so the game
/// may hide it or put it back at once.
void playPocketing(kivo::Engine& engine, const base::Agent& agent, const kivo::Node& parent, const Ball& ball,
                   const physics::Pocketing& drop, std::function<void()> onSunk);

}  // namespace rozu
