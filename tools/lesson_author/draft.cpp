/*
 * Keeps the state of a lesson while strokes are added to it, and answers where on the cloth
 * something still fits. Each added stroke leaves its balls and their paths behind, and a later
 * query for a free spot is measured against both. The free functions work from the fixed table
 * geometry alone.
 */
#include "lesson_author/draft.h"

#include <algorithm>

#include "physics/geometry.h"

namespace author {

void Draft::add(const Play& played, const rozu::JudgeStep& step) {
  for (int ball = 0; ball < physics::kBallCount; ++ball) {
    // A ball that the draft already holds keeps its spot; the stroke brings in just the balls that
    // are new.
    if (played.start.has(ball) && !start.has(ball)) start.put(ball, played.start[ball]);
  }
  plays.push_back(played);
  steps.push_back(step);
  for (auto& way : trace(played)) lanes.push_back(std::move(way.second));
}

bool Draft::hasRoomAt(Spot spot, double gap) const {
  for (int ball = 0; ball < physics::kBallCount; ++ball) {
    if (start.has(ball) && std::abs(start[ball] - spot) < gap) return false;
  }
  return onCloth(spot) && std::ranges::all_of(lanes, [&](const Path& lane) { return distance(lane, spot) >= gap; });
}

Spot mouthOf(int pocket) {
  constexpr physics::TablePoint kMouths{427, 211};
  const physics::TablePoint centre = physics::hole.at(static_cast<std::size_t>(pocket)).centre;
  // A pocket on the middle line is aimed at on the cushion line. The others take the fixed offsets
  // with the signs of their centre, so a centre at negative x and positive y gives (-427, 211).
  if (centre.x == 0) return {0, std::copysign(physics::kClothHalfSize.y, centre.y)};
  return {std::copysign(kMouths.x, centre.x), std::copysign(kMouths.y, centre.y)};
}

bool onCloth(Spot spot, double inset) {
  return std::abs(spot.real()) <= physics::kPlacementHalfSize.x - inset &&
         std::abs(spot.imag()) <= physics::kPlacementHalfSize.y - inset;
}

bool circleOnCloth(Spot centre, double radius) {
  using physics::kClothHalfSize;
  if (std::abs(centre.real()) + radius > kClothHalfSize.x || std::abs(centre.imag()) + radius > kClothHalfSize.y) {
    return false;
  }
  // Each pocket's two jaws follow one another in `wall`; its mouth runs from the knuckle of the one to the other's.
  for (std::size_t jaw = physics::kRailCount; jaw < physics::wall.size(); jaw += 2) {
    if (distance({spotOf(physics::wall.at(jaw).from), spotOf(physics::wall.at(jaw + 1).to)}, centre) < radius) {
      return false;
    }
  }
  return std::ranges::all_of(physics::hole, [&](const physics::Pocket& pocket) {
    return std::abs(spotOf(pocket.centre) - centre) >= radius + pocket.radius;
  });
}

double distanceToPockets(Spot spot) {
  // Also the upper limit of the result, however far away the pockets are.
  double nearest = physics::kClothHalfSize.x;
  for (const physics::Pocket& pocket : physics::hole)
    nearest = std::min(nearest, std::abs(spotOf(pocket.centre) - spot));
  return nearest;
}

}  // namespace author
