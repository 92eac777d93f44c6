#include "physics/free_spot.h"

#include <vector>

#include <gmock/gmock.h>

namespace physics {
namespace {

using testing::ElementsAreArray;

/// The points that a walk tries, in order, on a grid of five by five points where only `free` is free.
std::vector<GridPoint> walked(GridWalk walk, GridPoint free, std::optional<GridPoint>& found) {
  std::vector<GridPoint> tried;
  found = searchGrid(walk, [&](GridPoint point) {
    tried.push_back(point);
    if (std::abs(point.column) > 2 || std::abs(point.row) > 2) return Spot::Outside;
    return point == free ? Spot::Free : Spot::Taken;
  });
  return tried;
}

TEST(FreeSpotTest, EachWalkTakesThePointsInItsOrder) {
  struct Case {
    GridWalk walk;
    GridPoint free;
    std::vector<GridPoint> tried;
  };
  const std::vector<Case> cases{
      {GridWalk::Rings,
       {-2, -1},
       {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}, {-2, -2}, {-2, -1}}},
      // Left as far as it goes, then up from there.
      {GridWalk::DepthFirst, {-2, 1}, {{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}, {-2, 1}}},
      // The middle row twice over, then each column's point above before the one below.
      {GridWalk::LeftwardRows,
       {-1, -1},
       {{0, 0}, {0, 0}, {-1, 0}, {-1, 0}, {-2, 0}, {-2, 0}, {-3, 0}, {0, 1}, {0, -1}, {-1, 1}, {-1, -1}}},
  };
  for (const Case& c : cases) {
    std::optional<GridPoint> found;
    EXPECT_THAT(walked(c.walk, c.free, found), ElementsAreArray(c.tried)) << static_cast<int>(c.walk);
    EXPECT_EQ(found, c.free) << static_cast<int>(c.walk);
  }
}

TEST(FreeSpotTest, AFullGridGivesNothing) {
  for (const GridWalk walk : {GridWalk::Rings, GridWalk::DepthFirst, GridWalk::LeftwardRows}) {
    std::optional<GridPoint> found{GridPoint{}};
    const auto tried = walked(walk, {99, 99}, found);
    EXPECT_FALSE(found) << static_cast<int>(walk);
    // Fifteen rings of eight points more each.
    if (walk == GridWalk::Rings) {
      EXPECT_EQ(tried.size(), 8 * (15 * 16) / 2);
    }
  }
}

}  // namespace
}  // namespace physics
