#pragma once

#include <span>
#include <vector>

#include "engine/host/geometry.h"
#include "engine/host/render/render_device.h"

namespace kivo {

/// The edges of an upright box in frame pixels, as exact as the vertices that they come from.
struct Extent {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  /// The box around `polygon`.
  [[nodiscard]] static Extent of(std::span<const Vertex> polygon);
  [[nodiscard]] bool within(const Extent& other) const {
    return left >= other.left && top >= other.top && right <= other.right && bottom <= other.bottom;
  }
};

/// The opaque rectangles of a frame, gathered from its last polygon back to its first: what lies wholly within one of
/// them is painted over, so it need be neither drawn nor decoded. Only polygons that leave nothing of what is under
/// them count, so that leaving out what they hide gives the same frame, pixel for pixel.
class Covers {
 public:
  explicit Covers(Size frame) : frame_(frame) {}

  void clear() { covers_.clear(); }
  /// Whether a polygon of that extent is painted over by one that came after it.
  [[nodiscard]] bool hide(const Extent& extent) const;
  /// Counts `polygon` in if it paints every pixel of an upright rectangle with no regard for what was there.
  void add(const Material& material, std::span<const Vertex> polygon, const Extent& extent);

 private:
  struct Cover {
    Extent extent;
    /// Of the part within the frame.
    double area = 0;
  };

  [[nodiscard]] static bool paintsOver(const Material& material, std::span<const Vertex> polygon);
  [[nodiscard]] static bool isUprightRectangle(std::span<const Vertex> polygon, const Extent& extent);

  Size frame_;
  std::vector<Cover> covers_;
};

}  // namespace kivo
