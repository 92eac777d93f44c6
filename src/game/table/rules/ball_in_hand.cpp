/*
 * Clamps the wished spot into the permitted area and tries it. If the table refuses, a ball that
 * lay on the cloth goes back, and another one takes the first free point of a widening grid around
 * the wish.
 */
#include "game/table/rules/ball_in_hand.h"

#include <algorithm>
#include <cmath>

#include "physics/free_spot.h"
#include "physics/geometry.h"

namespace rozu {
namespace {

using physics::kPlacementHalfSize;
using physics::TablePoint;

physics::Point keptWithin(PlacementArea area, TablePoint spot) {
  // The head area is narrower only at its right edge.
  const double right = area == PlacementArea::HeadArea ? physics::kHeadAreaEdge : kPlacementHalfSize.x;
  return physics::table2physics({std::clamp(spot.x, -kPlacementHalfSize.x, right),
                                 std::clamp(spot.y, -kPlacementHalfSize.y, kPlacementHalfSize.y)});
}

bool isOnCloth(const physics::Table& table, int ball) {
  const TablePoint spot = physics::physics2table(table.getPosition(ball));
  return !physics::contains(table.offTable(), ball) && std::abs(spot.x) <= physics::kClothHalfSize.x &&
         std::abs(spot.y) <= physics::kClothHalfSize.y;
}

/// Tries ever wider squares around `centre`.
void placeNear(physics::Table& table, int ball, TablePoint centre, PlacementArea area) {
  std::ignore = physics::searchGrid(physics::GridWalk::Rings, [&](physics::GridPoint point) {
    const TablePoint spot{centre.x + point.column * physics::kSpotGridStep,
                          centre.y + point.row * physics::kSpotGridStep};
    // Points past the border are clamped back onto it, so the search cannot leave the area; near
    // an edge several of them try the same spot.
    return table.freeBall(keptWithin(area, spot), ball) ? physics::Spot::Free : physics::Spot::Taken;
  });
}

}  // namespace

bool placeInHand(physics::Table& table, int ball, TablePoint wish, PlacementArea area) {
  // Both are read before the first try, while the table still tells where the ball was.
  const bool canStay = isOnCloth(table, ball);
  const physics::Point before = table.getPosition(ball);
  const physics::Point spot = keptWithin(area, wish);
  if (table.freeBall(spot, ball)) return true;

  if (canStay) {
    table.freeBall(before, ball);
  } else {
    placeNear(table, ball, physics::physics2table(spot), area);
  }
  return false;
}

}  // namespace rozu
