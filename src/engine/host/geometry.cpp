/*
 * Works out where boxes and axes land under scaling, turning and moving, as pure functions of
 * their arguments; `mapping` builds on `placing`, and the inverse and the product both rest on
 * `apply`.
 */
#include "engine/host/geometry.h"

#include <algorithm>

namespace kivo {

Box fitted(Size content, Size frame) {
  const double scale = std::min(frame.width / content.width, frame.height / content.height);
  return Box::anchored({content.width * scale, content.height * scale}).moved({frame.width / 2, frame.height / 2});
}

Transform Transform::placing(Vec2 position, Vec2 scale, double rotation) {
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const double cos = std::cos(rotation);
  const double sin = std::sin(rotation);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Transform Transform::mapping(const Box& from, const Box& to) {
  // `from` needs nonzero sides. Taking x 10, width 20 to x 100, width 40 gives scale 2 and origin
  // 80.
  const Vec2 scale{to.width / from.width, to.height / from.height};
  return placing({to.x - from.x * scale.x, to.y - from.y * scale.y}, scale);
}

std::optional<Transform> Transform::inverse() const {
  const double area = determinant();
  if (!std::isnormal(area)) return std::nullopt;
  Transform back{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area};
  // `back.origin` is still zero here, so `apply` uses the axes alone.
  back.origin = -back.apply(origin);
  return back;
}

Transform operator*(const Transform& outer, const Transform& inner) {
  // Axes are directions, so the outer origin must not shift them.
  const Transform linear{outer.xAxis, outer.yAxis};
  return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), outer.apply(inner.origin)};
}

}  // namespace kivo
