/*
 * Walks a grid in one of three orders, asks the caller's test about one point at a time and
 * returns the first free one. `rings` gives up by itself, while the other two end without a find
 * only once the test answers `Outside`, so the test has to bound the area.
 */
#include "physics/free_spot.h"

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "physics/layout.h"

namespace physics {
namespace {

using Test = std::function<Spot(GridPoint)>;

std::optional<GridPoint> rings(const Test& test) {
  for (int ring = 1; ring < kBallCount; ++ring) {
    for (int column = -ring; column <= ring; ++column) {
      // The inner columns have only their two ends on this ring.
      const int step = std::abs(column) == ring ? 1 : 2 * ring;
      // In ring 2, column -2 takes rows -2 to 2, but column 0 only -2 and 2.
      for (int row = -ring; row <= ring; row += step) {
        if (test({column, row}) == Spot::Free) return GridPoint{column, row};
      }
    }
  }
  return std::nullopt;
}

std::optional<GridPoint> depthFirst(const Test& test) {
  std::set<std::pair<int, int>> tried;
  std::vector<GridPoint> pending{{0, 0}};
  while (!pending.empty()) {
    const GridPoint point = pending.back();
    pending.pop_back();
    // Several neighbours may have pushed the same point; without this, two taken ones would push
    // each other forever.
    if (!tried.emplace(point.column, point.row).second) continue;
    const Spot spot = test(point);
    if (spot == Spot::Free) return point;
    if (spot == Spot::Outside) continue;
    // The last is tried first.
    const auto [column, row] = point;
    pending.insert(pending.end(), {{column + 1, row}, {column, row - 1}, {column, row + 1}, {column - 1, row}});
  }
  return std::nullopt;
}

std::optional<GridPoint> leftwardRows(const Test& test) {
  for (int row = 0;; ++row) {
    for (int column = 0;; --column) {
      const Spot above = test({column, row});
      if (above == Spot::Outside) {
        // Outside in the start's column ends the whole search; further left it ends only this row.
        if (column == 0) return std::nullopt;
        break;
      }
      if (above == Spot::Free) return GridPoint{column, row};
      if (test({column, -row}) == Spot::Free) return GridPoint{column, -row};
    }
  }
}

}  // namespace

std::optional<GridPoint> searchGrid(GridWalk walk, const Test& test) {
  switch (walk) {
    case GridWalk::Rings:
      return rings(test);
    case GridWalk::DepthFirst:
      return depthFirst(test);
    case GridWalk::LeftwardRows:
      return leftwardRows(test);
  }
  return std::nullopt;
}

}  // namespace physics
