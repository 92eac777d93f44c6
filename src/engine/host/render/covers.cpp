#include "engine/host/render/covers.h"

#include <algorithm>
#include <limits>

#include "engine/host/texture.h"

namespace kivo {
namespace {

/// Smaller ones hide too little to be worth comparing with.
constexpr double kSmallestCover = 64 * 64;
constexpr std::size_t kMostCovers = 16;
constexpr float kFar = std::numeric_limits<float>::infinity();

}  // namespace

Extent Extent::of(std::span<const Vertex> polygon) {
  Extent extent{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
  for (const Vertex& vertex : polygon) {
    extent.left = std::min(extent.left, vertex.x);
    extent.top = std::min(extent.top, vertex.y);
    extent.right = std::max(extent.right, vertex.x);
    extent.bottom = std::max(extent.bottom, vertex.y);
  }
  return extent;
}

bool Covers::hide(const Extent& extent) const {
  return std::ranges::any_of(covers_, [&extent](const Cover& cover) { return extent.within(cover.extent); });
}

void Covers::add(const Material& material, std::span<const Vertex> polygon, const Extent& extent) {
  const auto width = static_cast<float>(frame_.width);
  const auto height = static_cast<float>(frame_.height);
  const double area = (std::min(extent.right, width) - std::max(extent.left, 0.0F)) *
                      static_cast<double>(std::min(extent.bottom, height) - std::max(extent.top, 0.0F));
  if (area < kSmallestCover || !paintsOver(material, polygon) || !isUprightRectangle(polygon, extent)) return;
  // Nothing is drawn beyond the frame, so a cover that reaches one of its edges hides all that lies past it.
  const Cover cover{{extent.left <= 0 ? -kFar : extent.left, extent.top <= 0 ? -kFar : extent.top,
                     extent.right >= width ? kFar : extent.right, extent.bottom >= height ? kFar : extent.bottom},
                    area};
  if (covers_.size() < kMostCovers) {
    covers_.push_back(cover);
    return;
  }
  // The largest hide the most.
  const auto smallest = std::ranges::min_element(covers_, {}, &Cover::area);
  if (smallest->area < area) *smallest = cover;
}

bool Covers::paintsOver(const Material& material, std::span<const Vertex> polygon) {
  // With a source alpha of 1, these give the source as it is and nothing of the destination.
  const Blend blend = material.blend;
  const bool replaces = blend.source == BlendFactor::One &&
                        (blend.destination == BlendFactor::InvSrcAlpha || blend.destination == BlendFactor::Zero);
  return replaces && material.shader == nullptr && (!material.texture || material.texture->opaque()) &&
         std::ranges::all_of(polygon, [](const Vertex& vertex) { return vertex.a >= 1; });
}

bool Covers::isUprightRectangle(std::span<const Vertex> polygon, const Extent& extent) {
  // A convex polygon with a vertex in each corner of its box, and none elsewhere, is that box.
  unsigned corners = 0;
  for (const Vertex& vertex : polygon) {
    const bool left = vertex.x == extent.left;
    const bool top = vertex.y == extent.top;
    if ((!left && vertex.x != extent.right) || (!top && vertex.y != extent.bottom)) return false;
    corners |= 1U << ((left ? 0U : 1U) + (top ? 0U : 2U));
  }
  return corners == 0b1111U;
}

}  // namespace kivo
