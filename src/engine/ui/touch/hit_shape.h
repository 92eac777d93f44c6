#pragma once

#include <variant>

#include "engine/host/geometry.h"

namespace kivo {

class Canvas;

/// The areas that a touch node can answer, in the node's own coordinates. `revert` turns one inside out.
namespace hit {

/// The edges count as inside.
struct Rect {
  Box box;
  bool revert = false;

  /// Centred on the node's origin.
  [[nodiscard]] static Rect withSize(double width, double height) { return {Box::anchored({width, height})}; }

  [[nodiscard]] bool test(Vec2 point) const { return box.contains(point) != revert; }
  void render(Canvas& canvas) const;
};

/// The rim counts as outside.
struct Circle {
  double radius = 0;
  Vec2 centre{};
  bool revert = false;

  [[nodiscard]] bool test(Vec2 point) const {
    return (dot(point - centre, point - centre) < radius * radius) != revert;
  }
  void render(Canvas& canvas, bool fill = false) const;
};

/// Answers everywhere.
struct ScreenMask {
  [[nodiscard]] static bool test(Vec2 /*point*/) { return true; }
};

using Shape = std::variant<Rect, Circle, ScreenMask>;

[[nodiscard]] bool test(const Shape& shape, Vec2 point);

}  // namespace hit
}  // namespace kivo
