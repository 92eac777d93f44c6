/*
 * Draws a sector of a square picture as a fan of triangles around its centre. `setValue` rebuilds
 * the rim points clockwise from the top, and `draw` joins each neighbouring pair with the centre.
 */
#include "engine/framework/presentations/wheel_progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/host/canvas.h"

namespace kivo::presentations {
namespace {

struct Corner {
  double value;
  Vec2 point;
};

// The fractions of a turn at which the hand passes each corner. They must ascend, as the rim is
// built in this order.
constexpr std::array<Corner, 4> kCorners{{{0.125, {1, -1}}, {0.375, {1, 1}}, {0.625, {-1, 1}}, {0.875, {-1, -1}}}};

/// Where the clock's hand leaves the square.
Vec2 handAt(double value) {
  const double angle = 2 * std::numbers::pi * value;
  const Vec2 direction{std::sin(angle), -std::cos(angle)};
  // The larger component becomes 1 in size, which puts the point on the square's edge.
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

WheelProgress::WheelProgress(TexturePtr texture, double textureSize, double value)
    : texture_(std::move(texture)), radius_(textureSize / 2) {
  setValue(value);
}

void WheelProgress::setValue(double value) {
  value_ = value;
  rim_.assign(1, handAt(0));
  for (const Corner& corner : kCorners) {
    if (value >= corner.value) rim_.push_back(corner.point);
  }
  // A value of 0.5 gives the top, both right corners and (0, 1), hence three triangles. From 1 on,
  // the rim closes at the top again.
  if (value > 0) rim_.push_back(handAt(value < 1 ? value : 0));
}

void WheelProgress::draw(Canvas& canvas) {
  if (!texture_) return;
  const double texelRadius = radius_ * texture_->scale();
  const auto corner = [texelRadius](Vec2 point) { return TexturedPoint{point, (point + Vec2{1, 1}) * texelRadius}; };
  for (std::size_t i = 1; i < rim_.size(); ++i) {
    canvas.drawTriangle(*texture_, {corner({}), corner(rim_[i - 1]), corner(rim_[i])});
  }
}

}  // namespace kivo::presentations
