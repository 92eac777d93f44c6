#include "engine/host/render/frame_record.h"

#include <algorithm>
#include <cstring>

#include "engine/host/texture.h"

namespace kivo {

void FrameRecord::draw(const Material& material, std::span<const Vertex> triangles) {
  Call call{.texture = material.texture,
            .blend = material.blend,
            .sampler = material.sampler,
            .minified = material.minified,
            .shaded = material.shader != nullptr,
            .uniforms = material.uniforms.size(),
            .vertices = triangles.size()};
  if (material.texture) call.owner = material.texture->weak_from_this();
  if (material.shader) call.shader = material.shader->fragmentSource;
  calls_.push_back(std::move(call));
  for (const Uniform& uniform : material.uniforms)
    uniforms_.push_back({uniform.name, {uniform.values.begin(), uniform.values.end()}});
  vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

bool FrameRecord::hasNewPixels() const {
  return std::ranges::any_of(calls_, [](const Call& call) {
    const auto texture = call.owner.lock();
    return call.texture && (!texture || texture->hasNewPixels());
  });
}

bool FrameRecord::same(const Call& one, const Call& other) {
  const bool sameOwner = !one.owner.owner_before(other.owner) && !other.owner.owner_before(one.owner);
  return one.texture == other.texture && sameOwner && one.blend == other.blend && one.sampler == other.sampler &&
         one.minified == other.minified && one.shaded == other.shaded && one.shader == other.shader &&
         one.uniforms == other.uniforms && one.vertices == other.vertices;
}

bool operator==(const FrameRecord& one, const FrameRecord& other) {
  // A vertex is only floats, without padding.
  return std::ranges::equal(one.calls_, other.calls_, &FrameRecord::same) && one.uniforms_ == other.uniforms_ &&
         one.vertices_.size() == other.vertices_.size() &&
         (one.vertices_.empty() ||
          std::memcmp(one.vertices_.data(), other.vertices_.data(), one.vertices_.size() * sizeof(Vertex)) == 0);
}

}  // namespace kivo
