#pragma once

#include <span>

#include "engine/host/effects.h"

namespace kivo {

class Texture;

/// Position in frame pixels, texture coordinates from 0 to 1, premultiplied colour.
struct Vertex {
  float x, y;
  float u, v;
  float r, g, b, a;
};

/// What the triangles of one draw call have in common.
struct Material {
  /// Null for plain colour.
  Texture* texture = nullptr;
  Blend blend{};
  Sampler sampler{};
  /// Drawn so small that reading the full-size texture would shimmer.
  bool minified = false;
  const Shader* shader = nullptr;
  std::span<const Uniform> uniforms{};
};

/// Whole pixels of a frame, counted from its top left corner.
struct FramePart {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(const FramePart&, const FramePart&) = default;
};

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// Where a canvas's triangles end up.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// One draw call; three vertices to the triangle.
  virtual void draw(const Material& material, std::span<const Vertex> triangles) = 0;
};

}  // namespace kivo
