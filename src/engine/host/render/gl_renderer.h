#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/host/bitmap.h"
#include "engine/host/geometry.h"
#include "engine/host/render/render_device.h"

namespace kivo {

/// Draws with OpenGL ES 2.0 on whichever context is current, which must always be the same one. What it has made there
/// goes with that context.
class GlRenderer final : public RenderDevice {
 public:
  /// Clears the frame to black, and frees the textures that nobody holds any more. Given a part, it clears and draws
  /// only within it, and leaves the rest of the frame as it was.
  void beginFrame(Size pixels, std::optional<FramePart> part = {});
  void draw(const Material& material, std::span<const Vertex> triangles) override;
  /// Uploads what drawing with the material would, a band of rows at a time until `deadline`, and draws nothing.
  /// Whether drawing with it now would upload nothing more.
  [[nodiscard]] bool prepare(const Material& material, std::chrono::steady_clock::time_point deadline);
  [[nodiscard]] Bitmap readFrame() const;

  [[nodiscard]] const FrameStats& stats() const { return stats_; }

 private:
  struct GlTexture {
    std::weak_ptr<Texture> owner;
    unsigned name = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;
    bool hasMipmaps = false;
    /// Made, and being filled a band of rows at a time.
    bool filling = false;
  };

  /// Each is false, or null, when there is nothing to draw with.
  [[nodiscard]] bool useProgram(const Material& material);
  [[nodiscard]] const GlTexture* bindTexture(const Material& material);
  [[nodiscard]] GlTexture& entryFor(Texture& texture);
  [[nodiscard]] bool mayMipmap(const Material& material) const;
  /// Uploads the rows that `texture` has pending, or as many whole rows of them as make up `mostTexels`.
  static void upload(Texture& texture, GlTexture& target, bool mipmapped, bool mayMipmap, int mostTexels);

  int width_ = 0;
  int height_ = 0;
  bool canMipmap_ = false;
  /// By fragment source; 0 for one that did not compile.
  std::unordered_map<std::string, unsigned> programs_;
  std::unordered_map<const Texture*, GlTexture> textures_;
  FrameStats stats_;
  std::future<void> trimming_;
  bool trimPending_ = false;
};

}  // namespace kivo
