#pragma once

#include <optional>

#include "game/shell/coordinates.h"
#include "game/shell/record.h"
#include "physics/stroke.h"

namespace rozu {

/// Where the cue points and where its tip will meet the ball.
class Aim {
 public:
  /// Radians, clockwise on the screen; 0 points toward the rack.
  [[nodiscard]] double rotation() const { return rotation_; }
  void pointAt(double rotation);
  /// Turns by a share of the angle of `step` (counter-clockwise). After every change of direction the share builds up
  /// from nothing over five steps, so that a trembling finger leaves the aim alone.
  void turn(TablePoint step, AimSpeed speed);

  /// The aim as a stroke carries it.
  [[nodiscard]] physics::Direction direction() const;
  [[nodiscard]] physics::Stroke stroke(physics::Fixed vigor) const;

  /// The spin: a point of the unit disc, y down, so a positive y is back spin.
  kivo::Vec2 tech;

 private:
  double rotation_ = 0;
  int lastDirection_ = 1;
  int frameOrder_ = 0;
};

/// The rotation at which an aim has that direction.
[[nodiscard]] double rotationOf(physics::Direction direction);

/// What to add to `from` to reach `to` the shorter way round.
[[nodiscard]] double shortestTurn(double from, double to);

/// Measures how a dragging finger circles the cue ball, smoothed so that the aim glides to a stop.
class DragSweep {
 public:
  explicit DragSweep(StagePoint start) : previous_(start) {}

  /// The cosine and sine of the angle swept since the last call. Nothing while the finger is on the very `centre`.
  std::optional<TablePoint> step(StagePoint finger, StagePoint centre);

 private:
  StagePoint previous_;
  std::optional<TablePoint> smoothed_;
};

}  // namespace rozu
