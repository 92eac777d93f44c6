/*
 * Records draw calls with copies of their vertices and uniforms, and compares two such records to
 * find which part of the frame differs. Nothing here empties a record, so calls from successive
 * frames would pile up in one. `changedSince` strips the calls that match from the start and the
 * end, then boxes what is left, both where it is now and where it was. Textures are held weakly,
 * and the bare pointer kept beside is only compared, never followed.
 */
#include "engine/host/render/frame_record.h"

#include <algorithm>
#include <cstring>

#include "engine/host/texture.h"

namespace kivo {
namespace {

constexpr std::size_t kCorners = 3;

bool sameVertices(std::span<const Vertex> one, std::span<const Vertex> other) {
  // A vertex is only floats, without padding.
  return one.size() == other.size() &&
         (one.empty() || std::memcmp(one.data(), other.data(), one.size() * sizeof(Vertex)) == 0);
}

void include(std::optional<Extent>& box, std::span<const Vertex> vertices) {
  // `Extent::of` reads the first vertex, so an empty span must not reach it.
  if (vertices.empty()) return;
  const Extent extent = Extent::of(vertices);
  if (!box) {
    box = extent;
    return;
  }
  box->left = std::min(box->left, extent.left);
  box->top = std::min(box->top, extent.top);
  box->right = std::max(box->right, extent.right);
  box->bottom = std::max(box->bottom, extent.bottom);
}

/// The triangles of two calls that differ, found from both ends, as what lies between the triangles they share.
void includeChangedTriangles(std::optional<Extent>& box, std::span<const Vertex> now, std::span<const Vertex> before) {
  const std::size_t shorter = std::min(now.size(), before.size()) / kCorners;
  std::size_t head = 0;
  while (head < shorter &&
         sameVertices(now.subspan(head * kCorners, kCorners), before.subspan(head * kCorners, kCorners)))
    ++head;
  // The count from the end stops short of the triangles already matched from the start, so none
  // counts twice. With A B C D now and A X D before, one matches at each end, and B, C and X go
  // into the box.
  std::size_t tail = 0;
  while (tail < shorter - head && sameVertices(now.last((tail + 1) * kCorners).first(kCorners),
                                               before.last((tail + 1) * kCorners).first(kCorners)))
    ++tail;
  include(box, now.subspan(head * kCorners, now.size() - (head + tail) * kCorners));
  include(box, before.subspan(head * kCorners, before.size() - (head + tail) * kCorners));
}

}  // namespace

void FrameRecord::draw(const Material& material, std::span<const Vertex> triangles) {
  // The offsets are read before the uniforms and vertices are appended, so that they mark where
  // this call's own begin.
  Call call{.texture = material.texture,
            .blend = material.blend,
            .sampler = material.sampler,
            .minified = material.minified,
            .shaded = material.shader != nullptr,
            .firstUniform = uniforms_.size(),
            .uniforms = material.uniforms.size(),
            .firstVertex = vertices_.size(),
            .vertices = triangles.size()};
  if (material.texture) call.owner = material.texture->weak_from_this();
  if (material.shader) call.shader = material.shader->fragmentSource;
  calls_.push_back(std::move(call));
  for (const Uniform& uniform : material.uniforms)
    uniforms_.push_back({uniform.name, {uniform.values.begin(), uniform.values.end()}});
  vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

bool FrameRecord::hasNewPixels(const Call& call) {
  // A texture that is gone cannot be asked, so its call counts as changed.
  const auto texture = call.owner.lock();
  return call.texture && (!texture || texture->hasNewPixels());
}

bool FrameRecord::hasNewPixels() const {
  return std::ranges::any_of(calls_, [](const Call& call) { return hasNewPixels(call); });
}

std::span<const Vertex> FrameRecord::vertices(const Call& call) const {
  return std::span(vertices_).subspan(call.firstVertex, call.vertices);
}

bool FrameRecord::sameMaterial(const Call& call, const FrameRecord& other, const Call& otherCall) const {
  // Neither ordered before the other means that both share one control block. This works for
  // expired textures too, and tells apart two that had the same address in turn.
  const bool sameOwner = !call.owner.owner_before(otherCall.owner) && !otherCall.owner.owner_before(call.owner);
  // The uniform counts are compared before `std::equal`, which is given no end for the second
  // range and could otherwise run past it.
  return call.texture == otherCall.texture && sameOwner && call.blend == otherCall.blend &&
         call.sampler == otherCall.sampler && call.minified == otherCall.minified && call.shaded == otherCall.shaded &&
         call.shader == otherCall.shader && call.uniforms == otherCall.uniforms &&
         std::equal(uniforms_.begin() + static_cast<std::ptrdiff_t>(call.firstUniform),
                    uniforms_.begin() + static_cast<std::ptrdiff_t>(call.firstUniform + call.uniforms),
                    other.uniforms_.begin() + static_cast<std::ptrdiff_t>(otherCall.firstUniform));
}

bool FrameRecord::sameDrawing(const Call& call, const FrameRecord& other, const Call& otherCall) const {
  return sameMaterial(call, other, otherCall) && !hasNewPixels(call) &&
         sameVertices(vertices(call), other.vertices(otherCall));
}

bool operator==(const FrameRecord& one, const FrameRecord& other) {
  return one.calls_.size() == other.calls_.size() &&
         std::ranges::equal(
             one.calls_, other.calls_, [&](const FrameRecord::Call& call, const FrameRecord::Call& twin) {
               // Texels are not compared, so equal records can still look different when
               // `hasNewPixels` is true.
               return one.sameMaterial(call, other, twin) && sameVertices(one.vertices(call), other.vertices(twin));
             });
}

std::optional<Extent> FrameRecord::changedSince(const FrameRecord& before) const {
  const std::size_t shorter = std::min(calls_.size(), before.calls_.size());
  std::size_t head = 0;
  while (head < shorter && sameDrawing(calls_[head], before, before.calls_[head])) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head &&
         sameDrawing(calls_[calls_.size() - 1 - tail], before, before.calls_[before.calls_.size() - 1 - tail]))
    ++tail;

  std::optional<Extent> box;
  // Both records lose the same number of calls at each end, so if as many are left in each, they
  // stand at the same indices.
  const std::size_t changed = calls_.size() - head - tail;
  const std::size_t changedBefore = before.calls_.size() - head - tail;
  // Calls that match one for one differ only in some of their triangles, or in their texels.
  bool paired = changed == changedBefore;
  for (std::size_t call = head; paired && call < head + changed; ++call)
    paired = sameMaterial(calls_[call], before, before.calls_[call]);
  for (std::size_t call = head; call < head + changed; ++call) {
    if (paired && !hasNewPixels(calls_[call])) {
      includeChangedTriangles(box, vertices(calls_[call]), before.vertices(before.calls_[call]));
    } else {
      include(box, vertices(calls_[call]));
    }
  }
  if (!paired) {
    // Without a one-to-one match, the old places count whole too, since what was there may be
    // gone.
    for (std::size_t call = head; call < head + changedBefore; ++call)
      include(box, before.vertices(before.calls_[call]));
  } else {
    for (std::size_t call = head; call < head + changed; ++call) {
      // New texels change the whole call, so where it lay before is added to where it lies now.
      if (hasNewPixels(calls_[call])) include(box, before.vertices(before.calls_[call]));
    }
  }
  return box;
}

}  // namespace kivo
