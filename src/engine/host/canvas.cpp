/*
 * Turns shapes, textures and glyphs into polygons of coloured vertices and queues them in a
 * batcher. Each drawing call builds its points in local coordinates, and `vertex` moves them to
 * frame pixels and folds in colour and coverage. `material` picks the texture, blend and sampler,
 * and `add` passes both on with the clip edges in force. Transform, colour, blend, sampler and the
 * number of clip edges live in one state, which `save` and `restore` stack, so every `restore`
 * needs an earlier `save`.
 */
#include "engine/host/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/host/render/glyph_cache.h"
#include "engine/host/texture.h"

namespace kivo {
namespace {

/// Linear filtering reads two pixels each way, so beyond this many to the frame pixel it starts to skip some.
constexpr double kMostPixelsFiltered = 2.1;

std::array<Vec2, 4> cornersOf(const Box& box) {
  return {Vec2{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
}

// A quarter turn that keeps the length: (1, 0) becomes (0, 1), which is clockwise where y points
// down.
Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }

/// Enough for the chords of a quarter turn to stay within a tenth of a pixel of the arc.
int quarterTurnSteps(double radiusInPixels) {
  // A radius of 25 pixels gives 10 steps. From 1024 pixels on the count stays at 64.
  return std::clamp(static_cast<int>(std::sqrt(std::max(radiusInPixels, 0.0)) * 2), 2, 64);
}

Vec2 direction(double quarterTurns) {
  const double angle = quarterTurns * std::numbers::pi / 2;
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

Canvas::Canvas(RenderDevice& device, GlyphCache& glyphs, Size pixels) : batcher_(device, pixels), glyphs_(glyphs) {}

void Canvas::save() { saved_.push_back(state_); }

// The clip edges are one shared list that `clip` only appends to, so cutting it back to the saved
// count drops just the clips added since the matching `save`.
void Canvas::restore() {
  state_ = saved_.back();
  saved_.pop_back();
  clipEdges_.resize(state_.clipEdges);
}

void Canvas::transform(const Transform& inner) { state_.transform = state_.transform * inner; }
void Canvas::translate(Vec2 offset) { state_.transform.origin = state_.transform.apply(offset); }
void Canvas::scale(Vec2 factors) { transform(Transform::placing({}, factors)); }
void Canvas::rotate(double angle) { transform(Transform::placing({}, {1, 1}, angle)); }
void Canvas::tint(const Color& mask) { state_.color = state_.color * mask; }
void Canvas::setBlend(Blend blend) { state_.blend = blend; }
void Canvas::setSampler(Sampler sampler) { state_.sampler = sampler; }

// Stores the box as four half-planes in frame pixels, each a normal that points into the box and
// its dot product with a point on that side. Later transforms therefore leave the clip where it
// is.
void Canvas::clip(const Box& box) {
  const Transform& toFrame = state_.transform;
  // A mirroring transform swaps the sense of `perpendicular`. Without this sign the normals would
  // point out of the box.
  const double inward = toFrame.determinant() < 0 ? -1 : 1;
  const Vec2 right = perpendicular(toFrame.yAxis) * -inward;
  const Vec2 down = perpendicular(toFrame.xAxis) * inward;
  const Vec2 first = toFrame.apply(box.origin());
  const Vec2 last = toFrame.apply({box.right(), box.bottom()});
  clipEdges_.insert(
      clipEdges_.end(),
      {{right, dot(right, first)}, {down, dot(down, first)}, {-right, -dot(right, last)}, {-down, -dot(down, last)}});
  state_.clipEdges = clipEdges_.size();
}

// The larger axis counts: under a scale of (2, 3) this is 3. Turning changes nothing, as it keeps
// the lengths of the axes.
double Canvas::pixelScale() const { return std::max(state_.transform.xAxis.length(), state_.transform.yAxis.length()); }

void Canvas::drawTexture(Texture& texture, const Box& target, const Box& source) {
  const Size texels = texture.texelSize();
  if (texels.width <= 0 || texels.height <= 0) return;
  const double covered = kMostPixelsFiltered / texture.density();
  Material textured = material(&texture);
  // Both directions must shrink too far. At density 1 and scale 1, a source of 300 by 300 on a
  // target of 100 by 100 qualifies, since 300 exceeds 210; one of 300 by 100 does not. Absolute
  // values let mirrored boxes pass the same test.
  textured.minified = std::abs(source.width) > covered * std::abs(target.width) * state_.transform.xAxis.length() &&
                      std::abs(source.height) > covered * std::abs(target.height) * state_.transform.yAxis.length();
  add(textured, quad(target, {source.x / texels.width, source.y / texels.height, source.width / texels.width,
                              source.height / texels.height}));
}

void Canvas::drawTriangle(Texture& texture, const std::array<TexturedPoint, 3>& corners) {
  const Size texels = texture.texelSize();
  if (texels.width <= 0 || texels.height <= 0) return;
  std::array<Vertex, 3> triangle{};
  std::ranges::transform(corners, triangle.begin(), [&](const TexturedPoint& corner) {
    return vertex(corner.position, {corner.texel.x / texels.width, corner.texel.y / texels.height});
  });
  add(material(&texture), triangle);
}

void Canvas::drawShaded(const Shader& shader, std::span<const Uniform> uniforms, Texture& texture, const Box& target,
                        const Box& uv) {
  Material shaded = material(&texture);
  shaded.shader = &shader;
  shaded.uniforms = uniforms;
  add(shaded, quad(target, uv));
  // Comes after the quad is queued, so that later drawing does not join its draw call.
  batcher_.separate();
}

void Canvas::drawGlyph(const FontFacePtr& face, GlyphId glyph, double size, Vec2 pen) {
  if (!face || glyph == GlyphId(U' ')) return;
  const auto placed = glyphs_.place(face, glyph, state_.transform * Transform::placing(pen, {size, size}), batcher_);
  if (!placed) return;
  const Scope scope(*this);
  // Replaces the transform rather than multiplying it, because `place` was already given the full
  // one. The scope puts the caller's state back.
  state_.transform = placed->toFrame;
  state_.sampler = {};
  if (placed->atlas->texels() == Texels::Colour) {
    const double light = std::max({state_.color.r, state_.color.g, state_.color.b});
    state_.color = {light, light, light, state_.color.a};
  }
  drawTexture(*placed->atlas, placed->target, placed->source);
}

void Canvas::fillRect(const Box& box) { add(material(nullptr), quad(box, {})); }

// The line lies inside the box. The sides run only between the top and bottom strips, so a
// translucent colour is not laid twice on the corners.
void Canvas::strokeRect(const Box& box, double lineWidth) {
  const Box inner = box.inset(lineWidth);
  fillRect({box.x, box.y, box.width, lineWidth});
  fillRect({box.x, inner.bottom(), box.width, lineWidth});
  fillRect({box.x, inner.y, lineWidth, inner.height});
  fillRect({inner.right(), inner.y, lineWidth, inner.height});
}

void Canvas::fillRoundedRect(const Box& box, double radius) {
  radius = std::min({radius, box.width / 2, box.height / 2});
  if (radius <= 0) {
    fillRect(box);
    return;
  }
  const int steps = quarterTurnSteps(radius * pixelScale());
  const auto centres = cornersOf(box.inset(radius));
  std::vector<OutlinePoint> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      // Corner 0 sweeps from left to up, corner 1 from up to right, and so on round the box. Both
      // ends of each arc are included, so the straight sides arise between one arc's last point
      // and the next one's first.
      const Vec2 outward = -direction(corner + static_cast<double>(step) / steps);
      outline.push_back({centres[corner] + outward * radius, outward});
    }
  }
  fillSmoothly(outline);
}

void Canvas::fillCircle(Vec2 centre, double radius) {
  fillRoundedRect(Box::anchored({2 * radius, 2 * radius}).moved(centre), radius);
}

void Canvas::strokeCircle(Vec2 centre, double radius, double lineWidth) {
  const int steps = quarterTurnSteps(radius * pixelScale());
  const auto pointAt = [&](int step) {
    const Vec2 outward = direction(static_cast<double>(step) / steps);
    return OutlinePoint{centre + outward * radius, outward};
  };
  for (int step = 0; step < 4 * steps; ++step) strokeSmoothly(pointAt(step), pointAt(step + 1), lineWidth);
}

void Canvas::drawLine(Vec2 from, Vec2 to, double lineWidth) {
  // Two equal points have no direction, and the division below would be by zero.
  if (from == to) return;
  const Vec2 across = perpendicular(to - from) / (to - from).length();
  strokeSmoothly({from, across}, {to, across}, lineWidth);
}

void Canvas::flush() { batcher_.flush(); }

// Expects a convex outline. Coverage falls from 1 to 0 over one pixel centred on the outline, and
// the inner polygon starts where that band is full, so the two meet without overlapping.
void Canvas::fillSmoothly(std::span<const OutlinePoint> outline) {
  const double halfPixel = 0.5 / pixelScale();
  std::vector<Vertex> inside;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    fillBand(outline[i], outline[(i + 1) % outline.size()], {-halfPixel, 1}, {halfPixel, 0});
    inside.push_back(vertex(outline[i].position - outline[i].outward * halfPixel));
  }
  add(material(nullptr), inside);
}

// Two feathered bands flank a solid core. With pixels of size 1, a width of 3 gives a core from -1
// to 1 and fades out to -2 and 2; a width of 0.5 gives no core and a peak coverage of 0.5.
void Canvas::strokeSmoothly(const OutlinePoint& from, const OutlinePoint& to, double lineWidth) {
  // A line thinner than a pixel is drawn a pixel wide and fainter.
  const double pixel = 1 / pixelScale();
  const double coverage = std::min(lineWidth / pixel, 1.0);
  const double core = std::max(lineWidth - pixel, 0.0) / 2;
  fillBand(from, to, {-core - pixel, 0}, {-core, coverage});
  fillBand(from, to, {-core, coverage}, {core, coverage});
  fillBand(from, to, {core, coverage}, {core + pixel, 0});
}

void Canvas::fillBand(const OutlinePoint& from, const OutlinePoint& to, BandEdge inner, BandEdge outer) {
  const auto at = [this](const OutlinePoint& point, BandEdge edge) {
    return vertex(point.position + point.outward * edge.offset, {}, edge.coverage);
  };
  add(material(nullptr), std::array{at(from, inner), at(from, outer), at(to, outer), at(to, inner)});
}

// Colours leave here multiplied by alpha: (1, 0.5, 0) at alpha 0.5 and coverage 0.5 becomes (0.25,
// 0.125, 0) with alpha 0.25.
Vertex Canvas::vertex(Vec2 local, Vec2 uv, double coverage) const {
  const Vec2 position = state_.transform.apply(local);
  const Color& color = state_.color;
  const double alpha = std::clamp(color.a, 0.0, 1.0) * coverage;
  const auto narrow = [](double value) { return static_cast<float>(value); };
  return {narrow(position.x),      narrow(position.y),      narrow(uv.x), narrow(uv.y), narrow(color.r * alpha),
          narrow(color.g * alpha), narrow(color.b * alpha), narrow(alpha)};
}

std::array<Vertex, 4> Canvas::quad(const Box& target, const Box& uv) const {
  const auto positions = cornersOf(target);
  const auto uvs = cornersOf(uv);
  return {vertex(positions[0], uvs[0]), vertex(positions[1], uvs[1]), vertex(positions[2], uvs[2]),
          vertex(positions[3], uvs[3])};
}

// Since vertex colours already carry their alpha, a source factor of `SrcAlpha` would apply it
// twice and becomes `One`. Without a texture the sampler is reset, so it cannot make two plain
// fills differ.
Material Canvas::material(Texture* texture) const {
  Blend blend = state_.blend;
  if (blend.source == BlendFactor::SrcAlpha) blend.source = BlendFactor::One;
  return {.texture = texture, .blend = blend, .sampler = texture ? state_.sampler : Sampler{}};
}

void Canvas::add(const Material& material, std::span<const Vertex> polygon) {
  batcher_.add(material, polygon, clipEdges_);
}

}  // namespace kivo
