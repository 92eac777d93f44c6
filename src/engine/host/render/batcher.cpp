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

  // A shaded piece's parameters are its own.
  if (materials_.empty() || separate_ || !material.uniforms.empty() ||
      !shareDrawCall(material, materials_.back().material))
    queueMaterial(material);
  separate_ = false;
  pieces_.push_back({materials_.size() - 1, vertices_.size(), polygon.size(), Extent::of(polygon)});
  vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
}

void Batcher::queueMaterial(const Material& material) {
  Queued& queued =
      materials_.emplace_back(Queued{.material = material,
                                     .heldTexture = material.texture ? material.texture->shared_from_this() : nullptr,
                                     .firstUniform = uniformStore_.size(),
                                     .uniformCount = material.uniforms.size()});
  queued.material.uniforms = {};
  for (const Uniform& uniform : material.uniforms)
    uniformStore_.push_back({uniform.name, {uniform.values.begin(), uniform.values.end()}});
}

void Batcher::flush() {
  if (pieces_.empty()) return;
  // From the last piece back: each is shown unless one drawn after it paints it over.
  covers_.clear();
  shown_.assign(pieces_.size(), true);
  for (std::size_t i = pieces_.size(); i-- > 0;) {
    const Piece& piece = pieces_[i];
    if (covers_.hide(piece.extent)) {
      shown_[i] = false;
    } else {
      covers_.add(materials_[piece.material].material, verticesOf(piece), piece.extent);
    }
  }

  // Neighbours that are left, and would share a draw call, do.
  std::size_t drawing = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (!shown_[i]) continue;
    const Piece& piece = pieces_[i];
    if (!triangles_.empty() && piece.material != drawing &&
        (materials_[piece.material].uniformCount > 0 || materials_[drawing].uniformCount > 0 ||
         !shareDrawCall(materials_[piece.material].material, materials_[drawing].material)))
      draw(drawing);
    if (triangles_.empty()) drawing = piece.material;
    const std::span<const Vertex> polygon = verticesOf(piece);
    for (std::size_t corner = 2; corner < polygon.size(); ++corner)
      triangles_.insert(triangles_.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
  }
  if (!triangles_.empty()) draw(drawing);

  pieces_.clear();
  vertices_.clear();
  materials_.clear();
  uniformStore_.clear();
}

void Batcher::draw(std::size_t material) {
  const Queued& queued = materials_[material];
  uniforms_.clear();
  for (std::size_t i = queued.firstUniform; i < queued.firstUniform + queued.uniformCount; ++i)
    uniforms_.push_back({uniformStore_[i].name.c_str(), uniformStore_[i].values});
  Material shown = queued.material;
  shown.uniforms = uniforms_;
  device_.draw(shown, triangles_);
  triangles_.clear();
}

std::span<const Vertex> Batcher::verticesOf(const Piece& piece) const {
  return std::span(vertices_).subspan(piece.firstVertex, piece.vertices);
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
