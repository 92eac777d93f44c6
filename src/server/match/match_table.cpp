/*
 * Holds where the balls of a match lie and turns the physics' answers into the state for the next
 * shot. Questions about free spots and proposed shots go to a physics table built afresh from the
 * stored layout and mask, so asking them changes nothing here. A shot replaces both, and its cue
 * ball, if potted, is put back before anyone asks again.
 */
#include "server/match/match_table.h"

#include <cstdlib>

#include "physics/free_spot.h"
#include "physics/geometry.h"

namespace server {
namespace {

using physics::Point;

constexpr Point kHeadSpot = physics::kClubRack[physics::kCueBall];
constexpr Point kHighest = physics::table2physics(physics::kPlacementHalfSize);
constexpr Point kLowest = physics::table2physics({-physics::kPlacementHalfSize.x, -physics::kPlacementHalfSize.y});
constexpr physics::Fixed kHeadAreaEdge = physics::table2physics({physics::kHeadAreaEdge, 0}).x;

constexpr physics::Fixed kSearchStep = physics::table2physics({physics::kSpotGridStep, 0}).x;

/// A client that puts the ball back where it was takes the spot through stage coordinates, and may round it.
bool isSameSpot(Point a, Point b) {
  constexpr std::int64_t kRounding = 2;
  return std::abs(std::int64_t{a.x} - b.x) <= kRounding && std::abs(std::int64_t{a.y} - b.y) <= kRounding;
}

}  // namespace

// `restingSpot_` reads `layout_` through `cueBall()`, so it must stay declared after it.
MatchTable::MatchTable(const physics::Layout& layout, physics::BallMask offTable)
    : layout_(layout), offTable_(offTable & ~physics::maskOf(physics::kCueBall)), restingSpot_(cueBall()) {}

bool MatchTable::allows(Point spot, bool isBreak) const {
  // Tested first, as the resting spot may lie outside the hand area. `place` leaves that spot as
  // it is, so a player who has moved the ball about may still return it.
  if (isSameSpot(spot, restingSpot_)) return true;
  return handArea(isBreak).contains(spot) && isFree(spot);
}

physics::Area MatchTable::handArea(bool isBreak) {
  return {kLowest, {isBreak ? kHeadAreaEdge : kHighest.x, kHighest.y}};
}

physics::ShotLog MatchTable::play(const physics::Stroke& stroke) {
  physics::ShotResult result = physics::playShot(layout_, offTable_, stroke);
  layout_ = result.map;
  offTable_ = result.mapFlag & ~physics::maskOf(physics::kCueBall);
  // The new layout and mask must be stored by now, since the search tests spots against them.
  if (physics::contains(result.mapFlag, physics::kCueBall)) place(freeSpot());
  restingSpot_ = cueBall();
  return std::move(static_cast<physics::ShotLog&>(result));
}

physics::Stroke MatchTable::proposeShot(std::span<const int> targets) const { return asTable().doAI(targets); }

physics::Placement MatchTable::proposeWithBallInHand(std::span<const int> targets, bool isBreak) const {
  return asTable().doAIWithBallInHand(targets, handArea(isBreak));
}

physics::Table MatchTable::asTable() const {
  physics::Table table;
  table.init(layout_);
  table.updateMapFlag(offTable_);
  return table;
}

bool MatchTable::isFree(Point spot) const { return asTable().freeBall(spot); }

Point MatchTable::freeSpot() const {
  const auto spotOf = [](physics::GridPoint point) {
    // Rows count from y = 0: column -2, row 1 lies two steps below the head spot's x and one step
    // up.
    return Point{kHeadSpot.x + point.column * kSearchStep, point.row * kSearchStep};
  };
  const auto found = physics::searchGrid(physics::GridWalk::LeftwardRows, [&](physics::GridPoint point) {
    const Point spot = spotOf(point);
    if (spot.x < kLowest.x || std::abs(spot.y) > kHighest.y) return physics::Spot::Outside;
    return isFree(spot) ? physics::Spot::Free : physics::Spot::Taken;
  });
  // With no free spot found, the head spot is used even if taken.
  return found ? spotOf(*found) : kHeadSpot;
}

}  // namespace server
