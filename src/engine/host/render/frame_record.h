#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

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
    std::size_t uniforms = 0;
    std::size_t vertices = 0;
  };
  struct RecordedUniform {
    std::string name;
    std::vector<float> values;

    friend bool operator==(const RecordedUniform&, const RecordedUniform&) = default;
  };

  [[nodiscard]] static bool same(const Call& one, const Call& other);

  std::vector<Call> calls_;
  std::vector<RecordedUniform> uniforms_;
  std::vector<Vertex> vertices_;
};

}  // namespace kivo
