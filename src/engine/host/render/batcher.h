#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/host/geometry.h"
#include "engine/host/render/covers.h"
#include "engine/host/render/render_device.h"

namespace kivo {

/// Keeps the points for which `dot(normal, point) >= offset`.
struct ClipEdge {
  Vec2 normal;
  double offset = 0;
};

/// Gathers polygons into as few draw calls as their order allows. Clips are cut here rather than on the graphics card,
/// so they may be turned any way and cost no draw call. Until a flush, it holds on to what it is given, so that what a
/// later opaque rectangle paints over is left out: it is neither drawn, nor handed to the device to decode.
class Batcher {
 public:
  Batcher(RenderDevice& device, Size frame);

  /// `polygon` is convex and in frame pixels. The material's uniforms are copied.
  void add(const Material& material, std::span<const Vertex> polygon, std::span<const ClipEdge> clip);
  /// Gives what is added next a draw call of its own.
  void separate() { separate_ = true; }
  /// Hands the device all that has been added, less what is painted over.
  void flush();

 private:
  struct Queued {
    Material material;
    /// A presentation may drop its texture as soon as it has drawn.
    std::shared_ptr<Texture> heldTexture;
    /// Where its uniforms lie in `uniformStore_`.
    std::size_t firstUniform = 0;
    std::size_t uniformCount = 0;
  };
  struct StoredUniform {
    std::string name;
    std::vector<float> values;
  };
  /// A polygon, kept as the triangles of a fan from its first corner.
  struct Piece {
    std::size_t material;
    std::size_t firstVertex;
    std::size_t vertices;
    Extent extent;
    bool shown = true;
  };

  [[nodiscard]] bool touchesFrame(std::span<const Vertex> polygon) const;
  [[nodiscard]] std::span<const Vertex> cut(std::span<const Vertex> polygon, std::span<const ClipEdge> clip);
  void queueMaterial(const Material& material);
  void draw(std::size_t material, std::span<const Vertex> triangles);

  RenderDevice& device_;
  Covers covers_;
  Size frame_;
  std::vector<Queued> materials_;
  std::vector<StoredUniform> uniformStore_;
  std::vector<Piece> pieces_;
  std::vector<Vertex> vertices_;
  bool separate_ = false;
  /// For a draw call whose pieces do not lie side by side in `vertices_`.
  std::vector<Vertex> triangles_;
  std::vector<Uniform> uniforms_;
  std::vector<Vertex> kept_;
  std::vector<Vertex> scratch_;
};

}  // namespace kivo
