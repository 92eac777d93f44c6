#pragma once

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "physics/shot.h"
#include "physics/table.h"

// Setting up and reading a table in pixels and degrees.
namespace physics {

inline constexpr double kBallRadius = 12.96;
inline constexpr double kDegree = std::numbers::pi / 180;

using Placements = std::initializer_list<std::pair<int, TablePoint>>;

/// A table with only these balls in play.
inline Table tableWith(Placements balls) {
  Table table;
  BallMask absent = kAllBalls;
  for (const auto& [ball, spot] : balls) {
    table.freeBall(table2physics(spot), ball);
    absent &= ~maskOf(ball);
  }
  table.updateMapFlag(absent);
  return table;
}

inline Direction toward(double degrees) {
  return toDirection(std::cos(degrees * kDegree), std::sin(degrees * kDegree));
}

inline Stroke stroke(double power, double degrees, double tx = 0, double ty = 0) {
  const Direction aim = toward(degrees);
  return {floorFixed(power), aim.x, aim.y, ceilFixed(tx), ceilFixed(ty)};
}

inline TablePoint pixelsOf(const Table& table, int ball) { return physics2table(table.getPosition(ball)); }

inline double distance(TablePoint a, TablePoint b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

inline double bearing(TablePoint from, TablePoint to) { return std::atan2(to.y - from.y, to.x - from.x) / kDegree; }

inline double bearing(Direction direction) { return std::atan2(direction.y, direction.x) / kDegree; }

/// How far two bearings are apart, from 0 to 180.
inline double angleBetween(double a, double b) { return std::abs(std::remainder(a - b, 360)); }

struct Motion {
  /// Pixels a step.
  double speed = 0;
  double bearing = 0;
};

/// What `ball` would do in the next step.
inline Motion motionOf(Table table, int ball) {
  const TablePoint from = pixelsOf(table, ball);
  table.update();
  const TablePoint to = pixelsOf(table, ball);
  return {distance(from, to), bearing(from, to)};
}

inline void runSteps(Table& table, int steps) {
  for (int i = 0; i < steps; ++i) table.update();
}

/// Runs to the end of the first step in which anything happens, or to rest.
inline Step runToEvent(Table& table) {
  Step step = table.update();
  while (step.moving && step.contacts.empty() && step.cushions.empty() && step.potted.empty()) step = table.update();
  return step;
}

}  // namespace physics
