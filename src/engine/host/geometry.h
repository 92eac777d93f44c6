#pragma once

#include <cmath>
#include <optional>

namespace kivo {

/// A point or an offset. Throughout the engine x grows to the right and y grows downward.
struct Vec2 {
  double x = 0;
  double y = 0;

  [[nodiscard]] double length() const { return std::hypot(x, y); }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, double k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
};

[[nodiscard]] constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

struct Size {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

/// An anchor is the point of a picture that sits on its node's origin, in fractions of the picture's size measured
/// from its centre.
namespace anchor {
inline constexpr Vec2 kCentre{0, 0};
inline constexpr Vec2 kLeft{-0.5, 0};
inline constexpr Vec2 kRight{0.5, 0};
inline constexpr Vec2 kTopLeft{-0.5, -0.5};
inline constexpr Vec2 kBottomLeft{-0.5, 0.5};
}  // namespace anchor

/// An upright rectangle given by its top-left corner and its size.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  [[nodiscard]] static constexpr Box fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }
  /// The box of that size whose anchor point lies on the origin.
  [[nodiscard]] static constexpr Box anchored(Size size, Vec2 anchor = anchor::kCentre) {
    return {size.width * (-anchor.x - 0.5), size.height * (-anchor.y - 0.5), size.width, size.height};
  }

  [[nodiscard]] constexpr double right() const { return x + width; }
  [[nodiscard]] constexpr double bottom() const { return y + height; }
  [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
  [[nodiscard]] constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  [[nodiscard]] constexpr Size size() const { return {width, height}; }
  [[nodiscard]] constexpr Box moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  /// Shrunk by `margin` on every side; a negative margin grows it.
  [[nodiscard]] constexpr Box inset(double margin) const {
    return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
  }
  /// The edges count as inside.
  [[nodiscard]] constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
  }

  friend constexpr bool operator==(const Box&, const Box&) = default;
};

/// The largest box of `content`'s shape that fits in `frame`, centred there.
[[nodiscard]] Box fitted(Size content, Size frame);

/// An affine map: (x, y) goes to `xAxis * x + yAxis * y + origin`.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  /// Scales, then turns clockwise by `rotation` radians, then moves to `position`.
  [[nodiscard]] static Transform placing(Vec2 position, Vec2 scale = {1, 1}, double rotation = 0);
  /// Takes the corners of `from` to those of `to`.
  [[nodiscard]] static Transform mapping(const Box& from, const Box& to);

  [[nodiscard]] constexpr Vec2 apply(Vec2 p) const {
    return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
  }
  /// The factor by which areas grow; negative when the map mirrors.
  [[nodiscard]] constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// Absent when the map flattens the plane, as a zero scale does.
  [[nodiscard]] std::optional<Transform> inverse() const;

  /// `inner` first, then `outer`.
  friend Transform operator*(const Transform& outer, const Transform& inner);
};

}  // namespace kivo
