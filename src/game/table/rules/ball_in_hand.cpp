#include "game/table/rules/ball_in_hand.h"

#include <algorithm>
#include <cmath>

#include "physics/geometry.h"

namespace rozu {
namespace {

using physics::kPlacementHalfSize;
using physics::TablePoint;

// A little more than a ball's width.
constexpr double kSearchStep = 28;

physics::Point keptWithin(PlacementArea area, TablePoint spot) {
  const double right = area == PlacementArea::HeadArea ? physics::kHeadAreaEdge : kPlacementHalfSize.x;
  return physics::table2physics({std::clamp(spot.x, -kPlacementHalfSize.x, right),
                                 std::clamp(spot.y, -kPlacementHalfSize.y, kPlacementHalfSize.y)});
}

bool isOnCloth(const physics::Table& table, int ball) {
  const TablePoint spot = physics::physics2table(table.getPosition(ball));
  return !physics::contains(table.offTable(), ball) && std::abs(spot.x) <= physics::kClothHalfSize.x &&
         std::abs(spot.y) <= physics::kClothHalfSize.y;
}

/// Tries ever wider squares around `centre`. Fifteen balls cannot block them all.
void placeNear(physics::Table& table, int ball, TablePoint centre, PlacementArea area) {
  for (int ring = 1; ring < physics::kBallCount; ++ring) {
    for (int column = -ring; column <= ring; ++column) {
      for (int row = -ring; row <= ring; ++row) {
        const TablePoint spot{centre.x + column * kSearchStep, centre.y + row * kSearchStep};
        if (table.freeBall(keptWithin(area, spot), ball)) return;
      }
    }
  }
}

}  // namespace

bool placeInHand(physics::Table& table, int ball, TablePoint wish, PlacementArea area) {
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
