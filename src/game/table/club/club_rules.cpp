/*
 * Answers which ball may be struck first and where a cue ball in hand can go, and packs a stroke
 * for the server.
 */
#include "game/table/club/club_rules.h"

#include <cmath>

#include "physics/free_spot.h"
#include "physics/geometry.h"

namespace rozu {

bool isLegalTarget(int ball, int group, physics::BallMask offTable, std::optional<int> calledBall) {
  const bool open = group == protocol::kOpenTable;
  // The eight is settled before any called ball: it needs a chosen group with no ball left on the
  // table, whatever was called. For other balls a call outranks the group.
  if (ball == physics::kEightBall) return !open && (ballsOfGroup(group) & ~offTable) == 0;
  if (calledBall) return ball == *calledBall;
  return open || physics::contains(ballsOfGroup(group), ball);
}

std::optional<physics::Point> dfsVacancy(physics::Table table, physics::Point spot) {
  const physics::TablePoint origin = physics::physics2table(spot);
  const auto placeOf = [origin](physics::GridPoint point) {
    return physics::TablePoint{origin.x + point.column * physics::kSpotGridStep,
                               origin.y + point.row * physics::kSpotGridStep};
  };
  const auto found = physics::searchGrid(physics::GridWalk::DepthFirst, [&](physics::GridPoint point) {
    const physics::TablePoint place = placeOf(point);
    // Rounding forgives a place less than half a unit beyond the limit, such as conversion error
    // at the very edge.
    const bool onCloth = std::round(std::abs(place.x)) <= physics::kPlacementHalfSize.x &&
                         std::round(std::abs(place.y)) <= physics::kPlacementHalfSize.y;
    // Checked first, so `freeBall` is asked only about places on the cloth.
    if (!onCloth) return physics::Spot::Outside;
    return table.freeBall(physics::table2physics(place)) ? physics::Spot::Free : physics::Spot::Taken;
  });
  if (!found) return std::nullopt;
  return physics::table2physics(placeOf(*found));
}

protocol::Hit shotOf(const physics::Stroke& stroke, physics::Point cueBall) {
  return {static_cast<double>(stroke.vigor), stroke.rx, stroke.ry, stroke.tx, stroke.ty, cueBall.x, cueBall.y};
}

}  // namespace rozu
