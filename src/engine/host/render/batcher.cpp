/*
 * Turns polygons into triangles and hands them to the device in the order they came. `add` drops
 * what misses the frame, cuts the rest along the clip edges and queues a fan of triangles under a
 * material, drawing nothing. `flush` then walks the pieces backwards to find those painted over,
 * and forwards to join the remaining neighbours into calls. Pieces refer to vertices and materials
 * by index, and materials to uniforms likewise, so the four lists are filled together and emptied
 * together.
 */
#include "engine/host/render/batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/host/texture.h"

namespace kivo {
namespace {

bool shareDrawCall(const Material& a, const Material& b) {
  return a.texture == b.texture && a.blend == b.blend && a.sampler == b.sampler && a.minified == b.minified &&
         a.shader == b.shader;
}

// Zero on the edge and positive on the side that is kept: with normal (1, 0) and offset 10, x = 14
// gives 4 and x = 7 gives -3.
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
    // Only a strict change of sign makes a new corner, so a vertex exactly on the edge is not
    // added twice. Depths of 3 and -1 cut three quarters of the way along.
    if (fromDepth * toDepth < 0) kept.push_back(between(from, to, fromDepth / (fromDepth - toDepth)));
  }
}

/// Enough for most frames, which a canvas draws one each, to need no more room as they are gathered.
constexpr std::size_t kUsualPieces = 1024;
constexpr std::size_t kUsualMaterials = 128;

}  // namespace

Batcher::Batcher(RenderDevice& device, Size frame) : device_(device), covers_(frame), frame_(frame) {
  pieces_.reserve(kUsualPieces);
  vertices_.reserve(kUsualPieces * 6);
  materials_.reserve(kUsualMaterials);
}

void Batcher::add(const Material& material, std::span<const Vertex> polygon, std::span<const ClipEdge> clip) {
  if (!touchesFrame(polygon)) return;
  polygon = cut(polygon, clip);
  if (polygon.size() < 3) return;

  // A shaded piece's parameters are its own.
  if (materials_.empty() || separate_ || !material.uniforms.empty() ||
      !shareDrawCall(material, materials_.back().material))
    queueMaterial(material);
  separate_ = false;
  // A convex polygon of n corners makes n - 2 triangles that share the first corner: five corners
  // give 9 vertices, from the fan 0 1 2, 0 2 3, 0 3 4.
  pieces_.push_back({materials_.size() - 1, vertices_.size(), 3 * (polygon.size() - 2), Extent::of(polygon)});
  for (std::size_t corner = 2; corner < polygon.size(); ++corner)
    vertices_.insert(vertices_.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
}

void Batcher::queueMaterial(const Material& material) {
  Queued& queued =
      materials_.emplace_back(Queued{.material = material,
                                     .heldTexture = material.texture ? material.texture->shared_from_this() : nullptr,
                                     .firstUniform = uniformStore_.size(),
                                     .uniformCount = material.uniforms.size()});
  // The caller's uniforms may be gone by the time of the flush, so the span is emptied here and
  // `draw` points it at the stored copies instead.
  queued.material.uniforms = {};
  for (const Uniform& uniform : material.uniforms)
    uniformStore_.push_back({uniform.name, {uniform.values.begin(), uniform.values.end()}});
}

void Batcher::flush() {
  if (pieces_.empty()) return;
  // From the last piece back: each is shown unless one drawn after it paints it over. Only a quad, two triangles of
  // a fan, can be an upright rectangle.
  covers_.clear();
  for (std::size_t i = pieces_.size(); i-- > 0;) {
    Piece& piece = pieces_[i];
    // Asked before the piece is added to the covers, or it would hide itself.
    piece.shown = !covers_.hide(piece.extent);
    if (piece.shown && piece.vertices == 6) {
      const Vertex* triangles = &vertices_[piece.firstVertex];
      // The fan of a quad lies as 0 1 2, 0 2 3, so places 0, 1, 2 and 5 hold its four corners.
      const std::array corners{triangles[0], triangles[1], triangles[2], triangles[5]};
      covers_.add(materials_[piece.material].material, corners, piece.extent);
    }
  }

  // Neighbours that are left, and would share a draw call, do. Those that lie side by side go as they lie.
  std::size_t drawing = 0;
  std::size_t first = 0;
  std::size_t end = 0;
  const auto drawQueued = [&] {
    if (!triangles_.empty()) {
      draw(drawing, triangles_);
      triangles_.clear();
    } else if (end > first) {
      draw(drawing, std::span(vertices_).subspan(first, end - first));
    }
    first = end = 0;
  };
  for (const Piece& piece : pieces_) {
    if (!piece.shown) continue;
    const bool open = end > first || !triangles_.empty();
    if (open && piece.material != drawing &&
        (materials_[piece.material].uniformCount > 0 || materials_[drawing].uniformCount > 0 ||
         !shareDrawCall(materials_[piece.material].material, materials_[drawing].material)))
      drawQueued();
    if (end == first && triangles_.empty()) {
      drawing = piece.material;
      first = end = piece.firstVertex;
    }
    if (triangles_.empty() && piece.firstVertex == end) {
      end += piece.vertices;
      continue;
    }
    // A piece left out lies between: the call's triangles are gathered apart.
    if (triangles_.empty())
      triangles_.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(first),
                        vertices_.begin() + static_cast<std::ptrdiff_t>(end));
    // With quads at vertices 0, 6 and 12 and the middle one hidden, 0 to 5 are copied above and 12
    // to 17 here. Pieces that follow in the same call are then copied too, even where they adjoin.
    const auto from = vertices_.begin() + static_cast<std::ptrdiff_t>(piece.firstVertex);
    triangles_.insert(triangles_.end(), from, from + static_cast<std::ptrdiff_t>(piece.vertices));
  }
  drawQueued();

  // The textures held since `add` are let go only now, after the device has drawn with them.
  pieces_.clear();
  vertices_.clear();
  materials_.clear();
  uniformStore_.clear();
}

void Batcher::draw(std::size_t material, std::span<const Vertex> triangles) {
  const Queued& queued = materials_[material];
  uniforms_.clear();
  for (std::size_t i = queued.firstUniform; i < queued.firstUniform + queued.uniformCount; ++i)
    uniforms_.push_back({uniformStore_[i].name.c_str(), uniformStore_[i].values});
  Material shown = queued.material;
  shown.uniforms = uniforms_;
  device_.draw(shown, triangles);
}

bool Batcher::touchesFrame(std::span<const Vertex> polygon) const {
  bool pastLeft = false;
  bool pastTop = false;
  bool beforeRight = false;
  bool beforeBottom = false;
  for (const Vertex& vertex : polygon) {
    // The sum is not finite if either coordinate is not, so one test covers both.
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
    // `polygon` may lie in `kept_`, so each cut is written to `scratch_` before the two change
    // places.
    kept_.swap(scratch_);
    polygon = kept_;
  }
  return polygon;
}

}  // namespace kivo
