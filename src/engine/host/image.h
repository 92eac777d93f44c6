#pragma once

#include <optional>

#include "engine/host/presentation.h"
#include "engine/host/texture.h"

namespace kivo {

/// Draws the part `source` of `texture`, in stage units, over `target`. A `rotated` part is stored turned a quarter
/// turn clockwise and is turned back.
void drawTexturePart(Canvas& canvas, Texture& texture, Box target, const Box& source, bool rotated);

/// A still picture: a whole texture or a part of one.
class Image final : public Presentation {
 public:
  /// A null texture shows nothing.
  explicit Image(TexturePtr texture = nullptr);
  /// `source` and `rotated` are as in a `SpriteFrame`. Size and flips speak of the picture as shown.
  Image(TexturePtr texture, const Box& source, bool rotated = false);

  /// Shows the whole of another texture; the anchor, the flips and a size that was set all stay.
  void setTexture(TexturePtr texture);
  [[nodiscard]] const TexturePtr& texture() const { return texture_; }
  /// Stretches the picture to that size.
  void setSize(Size size) { size_ = size; }
  /// Mirrors the picture where it stands.
  void setFlip(bool flipX, bool flipY);

  void draw(Canvas& canvas) override;
  [[nodiscard]] Size size() const override;

 private:
  TexturePtr texture_;
  Box source_;
  bool rotated_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
  std::optional<Size> size_;
};

}  // namespace kivo
