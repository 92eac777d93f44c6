#pragma once

#include <optional>
#include <string>

#include "physics/table.h"
#include "protocol/messages/moves.h"

// The little that a client must know of eight-ball. The judging is the server's.
namespace rozu {

inline constexpr int kGroupSize = 7;

/// Solids for stripes and stripes for solids; an open table stays open.
[[nodiscard]] constexpr int otherGroup(int group) {
  return group == protocol::kOpenTable ? group : protocol::kSolids + protocol::kStripes - group;
}

/// The seven balls of solids or of stripes.
[[nodiscard]] constexpr physics::BallMask ballsOfGroup(int group) {
  return (physics::maskOf(kGroupSize) - 1) << (group - kGroupSize + 1);
}

/// Whether a shooter who has `group` may strike `ball` first.
[[nodiscard]] bool isLegalTarget(int ball, int group, physics::BallMask offTable, std::optional<int> calledBall);

/// A spot for the cue ball that is on the cloth and clear of the other balls: `spot`, or else the first on a grid
/// around it, searched depth first to the left, up, down and to the right.
[[nodiscard]] std::optional<physics::Point> dfsVacancy(physics::Table table, physics::Point spot);

[[nodiscard]] protocol::Hit shotOf(const physics::Stroke& stroke, physics::Point cueBall);

/// "Club3", as the analytics label a club's events.
[[nodiscard]] inline std::string clubLabel(int club) { return "Club" + std::to_string(club); }

}  // namespace rozu
