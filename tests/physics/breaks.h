#pragma once

#include <cmath>
#include <functional>

#include "base/random.h"
#include "physics/geometry.h"
#include "physics/racks.h"
#include "physics/shot.h"

namespace physics {

/// What breaks at the club rack's apex ball do, from spots in the head area.
struct BreakFigures {
  int breaks = 0;
  /// Breaks that potted at least one object ball.
  int potting = 0;
  int objectBallsPotted = 0;
  /// Breaks that drove four or more object balls to a cushion.
  int spreading = 0;
  /// Breaks that potted the cue ball.
  int scratches = 0;
  /// Breaks that potted the 8, and those of them that win the game, with the cue ball left on the table.
  int eights = 0;
  int instantWins = 0;

  [[nodiscard]] double pottingShare() const { return share(potting); }
  [[nodiscard]] double meanPotted() const { return share(objectBallsPotted); }
  [[nodiscard]] double spreadingShare() const { return share(spreading); }
  [[nodiscard]] double scratchShare() const { return share(scratches); }
  [[nodiscard]] double eightShare() const { return share(eights); }
  [[nodiscard]] double instantWinShare() const { return share(instantWins); }

  /// Plays a break of `vigor` from `spot`, aimed at the centre of the apex ball, and counts what it did.
  void playFrom(TablePoint spot, Fixed vigor) {
    const Direction aim = aimAtApex(spot);
    play(table2physics(spot), {vigor, aim.x, aim.y, 0, 0});
  }

  /// Plays `stroke` with the cue ball at `spot`, and counts what it did.
  void play(Point spot, const Stroke& stroke) {
    Layout layout = kClubRack;
    layout[kCueBall] = spot;
    const ShotResult shot = playShot(layout, 0, stroke);

    int potted = 0;
    for (const Pocketing& pot : shot.potted) potted += pot.ball == kCueBall ? 0 : 1;
    const bool scratched = shot.pocketOf(kCueBall).has_value();
    const bool eight = shot.pocketOf(kEightBall).has_value();
    ++breaks;
    potting += potted > 0 ? 1 : 0;
    objectBallsPotted += potted;
    spreading += objectBallsToCushions(shot.cushions) >= 4 ? 1 : 0;
    scratches += scratched ? 1 : 0;
    eights += eight ? 1 : 0;
    instantWins += eight && !scratched ? 1 : 0;
  }

  /// From `spot` toward the centre of the apex ball.
  [[nodiscard]] static Direction aimAtApex(TablePoint spot) {
    const TablePoint apex = physics2table(kClubRack[1]);
    const double dx = apex.x - spot.x;
    const double dy = apex.y - spot.y;
    const double length = std::hypot(dx, dy);
    return {ceilFixed(dx / length), ceilFixed(dy / length)};
  }

 private:
  [[nodiscard]] double share(int count) const { return static_cast<double>(count) / breaks; }
};

/// Full breaks from a grid of ten columns and twenty rows, from the head string to a ball's width off the cushions:
/// 200 breaks.
inline BreakFigures fullBreaksFromTheHeadArea() {
  constexpr int kColumns = 10;
  constexpr int kRows = 20;
  BreakFigures figures;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      figures.playFrom({kHeadAreaEdge - (kPlacementHalfSize.x + kHeadAreaEdge) * column / (kColumns - 1),
                        -kPlacementHalfSize.y + 2 * kPlacementHalfSize.y * row / (kRows - 1)},
                       ONE);
    }
  }
  return figures;
}

/// A spot anywhere in the head area, on a sixteenth of a pixel.
inline TablePoint randomHeadSpot(base::Random& random) {
  constexpr int kStepsPerPixel = 16;
  constexpr auto kLeft = static_cast<int>(-kPlacementHalfSize.x * kStepsPerPixel);
  constexpr auto kRight = static_cast<int>(kHeadAreaEdge * kStepsPerPixel);
  constexpr auto kTop = static_cast<int>(kPlacementHalfSize.y * kStepsPerPixel);
  const int x = random.between(kLeft, kRight);
  const int y = random.between(-kTop, kTop);
  return {static_cast<double>(x) / kStepsPerPixel, static_cast<double>(y) / kStepsPerPixel};
}

/// Breaks of `vigor` at the apex from `count` spots anywhere in the head area, the same ones for a seed, each stroke
/// played as `asPlayed` makes it.
template <class AsPlayed = std::identity>
BreakFigures breaksFromRandomSpots(Fixed vigor, int count = 2000, std::uint64_t seed = 31, AsPlayed asPlayed = {}) {
  base::Random random(seed);
  BreakFigures figures;
  for (int round = 0; round < count; ++round) {
    const TablePoint spot = randomHeadSpot(random);
    const Direction aim = BreakFigures::aimAtApex(spot);
    figures.play(table2physics(spot), asPlayed(Stroke{vigor, aim.x, aim.y, 0, 0}));
  }
  return figures;
}

}  // namespace physics
