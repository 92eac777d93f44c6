#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/host/render/covers.h"
#include "engine/host/render/render_device.h"

namespace kivo {

/// What a frame hands the renderer, kept to compare the next frame with: a window need not draw again what it shows
/// already. Draws nothing itself.
class FrameRecord final : public RenderDevice {
 public:
  void draw(const Material& material, std::span<const Vertex> triangles) override;

  /// Whether a texture that it draws with has pixels that the renderer has not had yet.
  [[nodiscard]] bool hasNewPixels() const;

  friend bool operator==(const FrameRecord& one, const FrameRecord& other);

  /// The box in frame pixels outside which this frame looks as `before` does, or none if the two look the same: every
  /// pixel outside it is painted by the same triangles, in the same order, with the same materials and texels.
  [[nodiscard]] std::optional<Extent> changedSince(const FrameRecord& before) const;

 private:
  struct Call {
    /// Both, since a texture that is not shared has no weak pointer, and one at the address of a freed one is another.
    const Texture* texture = nullptr;
    std::weak_ptr<const Texture> owner;
    Blend blend{};
    Sampler sampler{};
    bool minified = false;
    bool shaded = false;
    std::string shader;
    std::size_t firstUniform = 0;
    std::size_t uniforms = 0;
    std::size_t firstVertex = 0;
    std::size_t vertices = 0;
  };
  struct RecordedUniform {
    std::string name;
    std::vector<float> values;

    friend bool operator==(const RecordedUniform&, const RecordedUniform&) = default;
  };

  /// Whether two calls draw with the same material and parameters, whatever their triangles.
  [[nodiscard]] bool sameMaterial(const Call& call, const FrameRecord& other, const Call& otherCall) const;
  /// Whether they also draw the same triangles, with no new texels.
  [[nodiscard]] bool sameDrawing(const Call& call, const FrameRecord& other, const Call& otherCall) const;
  [[nodiscard]] static bool hasNewPixels(const Call& call);
  [[nodiscard]] std::span<const Vertex> vertices(const Call& call) const;

  std::vector<Call> calls_;
  std::vector<RecordedUniform> uniforms_;
  std::vector<Vertex> vertices_;
};

}  // namespace kivo
