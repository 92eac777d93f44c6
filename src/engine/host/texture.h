#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/bitmap.h"
#include "engine/host/geometry.h"
#include "engine/host/resource.h"

namespace kivo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// What the texels of a texture hold.
enum class Texels {
  Colour,
  /// The same value in all four channels, as a glyph's coverage is: the renderer need keep only two of them.
  Coverage,
};

/// A picture that can be drawn. Files come from `Resources::texture`; a failed texture has no size and draws nothing.
///
/// A PNG that declares 144 dpi keeps two pixels to the texel each way. That only makes it sharper in a large window:
/// its sizes and source boxes are those of the same picture at 72 dpi.
class Texture : public Resource, public std::enable_shared_from_this<Texture> {
 public:
  /// Size in texels, the unit of `Canvas`'s source boxes. Known before the picture has loaded.
  [[nodiscard]] virtual Size texelSize() const = 0;
  /// Texels to the stage unit, as the resolver hook reported for the file.
  [[nodiscard]] virtual double scale() const { return 1; }
  /// Pixels to the texel.
  [[nodiscard]] virtual int density() const { return 1; }
  /// Natural size in stage units.
  [[nodiscard]] Size size() const { return {texelSize().width / scale(), texelSize().height / scale()}; }

  /// Rows `[top, bottom)` of `pixels`.
  struct Upload {
    const Bitmap* pixels = nullptr;
    int top = 0;
    int bottom = 0;
    /// In place of `pixels` for `Texels::Coverage`: a byte a texel, in rows of `width` from the texture's top.
    const std::uint8_t* coverage = nullptr;
    int width = 0;
  };
  /// For the renderer: the rows that it has not seen yet. `pixels` is null when there are none.
  [[nodiscard]] virtual Upload pendingUpload() = 0;
  /// For the renderer: the pending rows above `bottom` are on the graphics card now.
  virtual void uploaded(int bottom) = 0;
  /// For the renderer: all the pending rows are.
  void uploaded() { uploaded(pendingUpload().bottom); }
  /// Whether `pendingUpload` has rows, or may have once the picture has loaded. Never waits for it.
  [[nodiscard]] virtual bool hasNewPixels() const = 0;
  [[nodiscard]] virtual Texels texels() const { return Texels::Colour; }
  /// Whether every texel is known to be opaque, which a picture is not until it has been decoded.
  [[nodiscard]] virtual bool opaque() const { return false; }
};

/// A texture filled by the program, such as a glyph atlas. Flush the canvas before overwriting texels that it may have
/// queued.
class DynamicTexture final : public Texture {
 public:
  /// Transparent at first. Must be owned by a `std::shared_ptr`. A texture of `Texels::Coverage` keeps only the alpha
  /// of what is written to it, and only patches of that kind may be.
  DynamicTexture(int width, int height, Texels texels = Texels::Colour);
  explicit DynamicTexture(Bitmap pixels);

  void write(int x, int y, const Bitmap& patch);
  [[nodiscard]] const Bitmap& pixels() const { return pixels_; }

  void startLoading() override {}
  bool load() override { return true; }
  [[nodiscard]] LoadState state() const override { return LoadState::Loaded; }
  [[nodiscard]] Size texelSize() const override { return size_; }
  [[nodiscard]] Upload pendingUpload() override;
  using Texture::uploaded;
  void uploaded(int bottom) override;
  [[nodiscard]] bool hasNewPixels() const override { return dirtyTop_ < dirtyBottom_; }
  [[nodiscard]] Texels texels() const override { return texels_; }
  [[nodiscard]] bool opaque() const override { return texels_ == Texels::Colour && pixels_.opaque(); }

 private:
  Bitmap pixels_;
  Size size_;
  Texels texels_ = Texels::Colour;
  /// In place of `pixels_` for `Texels::Coverage`.
  std::vector<std::uint8_t> coverage_;
  int dirtyTop_ = 0;
  int dirtyBottom_ = 0;
};

}  // namespace kivo
