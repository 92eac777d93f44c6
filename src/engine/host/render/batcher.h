#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/host/geometry.h"
#include "engine/host/render/render_device.h"

namespace kivo {

/// Keeps the points for which `dot(normal, point) >= offset`.
struct ClipEdge {
  Vec2 normal;
  double offset = 0;
};

/// Gathers polygons into as few draw calls as their order allows. Clips are cut here rather than on the graphics card,
/// so they may be turned any way and cost no draw call.
class Batcher {
 public:
  Batcher(RenderDevice& device, Size frame) : device_(device), frame_(frame) {}

  /// `polygon` is convex and in frame pixels.
  void add(const Material& material, std::span<const Vertex> polygon, std::span<const ClipEdge> clip);
  void flush();

 private:
  [[nodiscard]] bool touchesFrame(std::span<const Vertex> polygon) const;
  [[nodiscard]] std::span<const Vertex> cut(std::span<const Vertex> polygon, std::span<const ClipEdge> clip);

  RenderDevice& device_;
  Size frame_;
  Material material_;
  /// A presentation may drop its texture as soon as it has drawn.
  std::shared_ptr<Texture> heldTexture_;
  std::vector<Vertex> triangles_;
  std::vector<Vertex> kept_;
  std::vector<Vertex> scratch_;
};

}  // namespace kivo
