#include "engine/host/render/batcher.h"

#include <algorithm>
#include <cmath>

#include "engine/host/texture.h"

namespace kivo {
namespace {

bool shareDrawCall(const Material& a, const Material& b) {
  return a.texture == b.texture && a.blend == b.blend && a.sampler == b.sampler && a.minified == b.minified &&
         a.shader == b.shader;
}

double depthInside(const ClipEdge& edge, const Vertex& vertex) {
  return edge.normal.x * vertex.x + edge.normal.y * vertex.y - edge.offset;
}

Vertex between(const Vertex& a, const Vertex& b, double fraction) {
  const auto mix = [fraction](double from, double to) { return static_cast<float>(from + (to - from) * fraction); };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v),
          mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

/// One pass of Sutherland and Hodgman's polygon clipping.
void cutAlong(const ClipEdge& edge, std::span<const Vertex> polygon, std::vector<Vertex>& kept) {
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const double fromDepth = depthInside(edge, from);
    const double toDepth = depthInside(edge, to);
    if (fromDepth >= 0) kept.push_back(from);
    if (fromDepth * toDepth < 0) kept.push_back(between(from, to, fromDepth / (fromDepth - toDepth)));
  }
}

}  // namespace

void Batcher::add(const Material& material, std::span<const Vertex> polygon, std::span<const ClipEdge> clip) {
  if (!touchesFrame(polygon)) return;
  polygon = cut(polygon, clip);
  if (polygon.size() < 3) return;

  if (triangles_.empty() || !shareDrawCall(material, material_)) {
    flush();
    material_ = material;
    heldTexture_ = material.texture ? material.texture->shared_from_this() : nullptr;
  }
  for (std::size_t i = 2; i < polygon.size(); ++i)
    triangles_.insert(triangles_.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

void Batcher::flush() {
  if (triangles_.empty()) return;
  device_.draw(material_, triangles_);
  triangles_.clear();
}

bool Batcher::touchesFrame(std::span<const Vertex> polygon) const {
  bool pastLeft = false;
  bool pastTop = false;
  bool beforeRight = false;
  bool beforeBottom = false;
  for (const Vertex& vertex : polygon) {
    if (!std::isfinite(vertex.x + vertex.y)) return false;
    pastLeft |= vertex.x > 0;
    pastTop |= vertex.y > 0;
    beforeRight |= vertex.x < frame_.width;
    beforeBottom |= vertex.y < frame_.height;
  }
  return pastLeft && pastTop && beforeRight && beforeBottom;
}

std::span<const Vertex> Batcher::cut(std::span<const Vertex> polygon, std::span<const ClipEdge> clip) {
  for (const ClipEdge& edge : clip) {
    const auto inside = [&edge](const Vertex& vertex) { return depthInside(edge, vertex) >= 0; };
    if (std::all_of(polygon.data(), polygon.data() + polygon.size(), inside)) continue;
    cutAlong(edge, polygon, scratch_);
    kept_.swap(scratch_);
    polygon = kept_;
  }
  return polygon;
}

}  // namespace kivo
