#pragma once

#include <cmath>

#include "physics/geometry.h"
#include "physics/racks.h"
#include "physics/shot.h"

namespace physics {

/// What full-power breaks at the club rack's apex ball do, over a grid of spots in the head area.
struct BreakFigures {
  int breaks = 0;
  /// Breaks that potted at least one object ball.
  int potting = 0;
  int objectBallsPotted = 0;
  /// Breaks that drove four or more object balls to a cushion.
  int spreading = 0;

  [[nodiscard]] double pottingShare() const { return static_cast<double>(potting) / breaks; }
  [[nodiscard]] double meanPotted() const { return static_cast<double>(objectBallsPotted) / breaks; }
  [[nodiscard]] double spreadingShare() const { return static_cast<double>(spreading) / breaks; }
};

/// Ten columns and twenty rows, from the head string to a ball's width off the cushions: 200 breaks.
inline BreakFigures fullBreaksFromTheHeadArea() {
  constexpr int kColumns = 10;
  constexpr int kRows = 20;
  const TablePoint apex = physics2table(kClubRack[1]);
  BreakFigures figures;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const TablePoint spot{kHeadAreaEdge - (kPlacementHalfSize.x + kHeadAreaEdge) * column / (kColumns - 1),
                            -kPlacementHalfSize.y + 2 * kPlacementHalfSize.y * row / (kRows - 1)};
      const double dx = apex.x - spot.x;
      const double dy = apex.y - spot.y;
      const double length = std::hypot(dx, dy);
      Layout layout = kClubRack;
      layout[kCueBall] = table2physics(spot);
      const ShotResult shot = playShot(layout, 0, {ONE, ceilFixed(dx / length), ceilFixed(dy / length), 0, 0});

      int potted = 0;
      for (const Pocketing& pot : shot.potted) potted += pot.ball == kCueBall ? 0 : 1;
      ++figures.breaks;
      figures.potting += potted > 0 ? 1 : 0;
      figures.objectBallsPotted += potted;
      figures.spreading += objectBallsToCushions(shot.cushions) >= 4 ? 1 : 0;
    }
  }
  return figures;
}

}  // namespace physics
