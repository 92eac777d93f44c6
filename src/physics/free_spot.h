#pragma once

#include <functional>
#include <optional>

namespace physics {

/// Free spots for a ball are sought on a grid whose step is a little more than a ball's width, in table pixels, so
/// that a ball in the way covers at most four of its points.
inline constexpr double kSpotGridStep = 28;

/// A point of the grid, counted in steps from where the search starts: columns to the right, rows up the table.
struct GridPoint {
  int column = 0;
  int row = 0;
  friend bool operator==(GridPoint, GridPoint) = default;
};

/// How a point of the grid turned out.
enum class Spot {
  Free,
  Taken,
  /// Off the area of the search: it has no neighbours worth trying, and in rows it ends the row.
  Outside,
};

/// The orders in which a search takes the points.
enum class GridWalk {
  /// Square rings ever wider around the start, each column by column from the left and up each column. Fifteen balls
  /// cannot block them all, so it gives up after that many.
  Rings,
  /// From the start on, depth first, each point's neighbours to the left, up, down and right in that order.
  DepthFirst,
  /// Along the row of the start and then the rows one more step above and below, each from the start's column to the
  /// left, the point above the middle row before the one below it.
  LeftwardRows,
};

/// The first point in the order of `walk` that `test` finds free; the start is tried first, except in `Rings`, which
/// begins around it.
[[nodiscard]] std::optional<GridPoint> searchGrid(GridWalk walk, const std::function<Spot(GridPoint)>& test);

}  // namespace physics
