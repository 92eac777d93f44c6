#pragma once

#include "engine/host/geometry.h"
#include "physics/units.h"

// The four coordinate systems are four types, so a missed conversion does not compile.
namespace rozu {

using physics::physics2table;
using physics::table2physics;
using physics::TablePoint;

inline constexpr double kStageWidth = 960;
inline constexpr double kStageHeight = 640;

/// On the 960 x 640 stage ("kivo"): origin at the top-left corner, y down. Passes for a node's position.
struct StagePoint {
  double x = 0;
  double y = 0;

  [[nodiscard]] static constexpr StagePoint of(kivo::Vec2 position) { return {position.x, position.y}; }
  constexpr operator kivo::Vec2() const { return {x, y}; }
  bool operator==(const StagePoint&) const = default;
};

/// Under a layout ("ccb") whose root sits at the stage's bottom-left corner: y runs from -640 at the top edge to 0.
struct LayoutPoint {
  double x = 0;
  double y = 0;

  [[nodiscard]] static constexpr LayoutPoint of(kivo::Vec2 position) { return {position.x, position.y}; }
  constexpr operator kivo::Vec2() const { return {x, y}; }
  bool operator==(const LayoutPoint&) const = default;
};

constexpr LayoutPoint kivo2ccb(StagePoint p) { return {p.x, p.y - kStageHeight}; }
constexpr StagePoint ccb2kivo(LayoutPoint p) { return {p.x, p.y + kStageHeight}; }
constexpr TablePoint kivo2table(StagePoint p) { return {p.x - physics::XZero, physics::YZero - p.y}; }
constexpr StagePoint table2kivo(TablePoint p) { return {p.x + physics::XZero, physics::YZero - p.y}; }

constexpr physics::Point kivo2physics(StagePoint p) { return table2physics(kivo2table(p)); }
constexpr StagePoint physics2kivo(physics::Point p) { return table2kivo(physics2table(p)); }
constexpr TablePoint ccb2table(LayoutPoint p) { return kivo2table(ccb2kivo(p)); }
constexpr LayoutPoint table2ccb(TablePoint p) { return kivo2ccb(table2kivo(p)); }
constexpr LayoutPoint physics2ccb(physics::Point p) { return table2ccb(physics2table(p)); }

/// An offset on the table as the position of a child node, whose y runs down.
constexpr kivo::Vec2 table2kivolocal(TablePoint offset) { return {offset.x, -offset.y}; }

/// The same direction with length 1. The zero vector points along x.
[[nodiscard]] TablePoint normalize(TablePoint vector);

/// The direction on the table (y up) of a node turned clockwise by `rotation` radians.
[[nodiscard]] TablePoint rotation2vector(double rotation);

/// The inverse, from 0 up to 2 pi, for a vector of length 1.
[[nodiscard]] double vector2rotation(TablePoint unit);

}  // namespace rozu
