#pragma once

#include <array>
#include <optional>

#include "engine/host/presentation.h"
#include "engine/host/texture.h"

namespace kivo::presentations {

/// A picture cut in nine, whose corners keep their size while its middle column and row stretch.
class Scale9Sprite final : public Presentation {
 public:
  /// `middle` is the cell between the four cut lines, within `textureSize`; absent cuts at the thirds. `size` is cut
  /// to whole units here, but not by `setSize`.
  Scale9Sprite(TexturePtr texture, Size textureSize, Size size, std::optional<Box> middle = std::nullopt);

  void setSize(Size size) { size_ = size; }

  void draw(Canvas& canvas) override;
  [[nodiscard]] Size size() const override { return size_; }

 private:
  /// The two ends of an axis and the two cuts between them.
  using Edges = std::array<double, 4>;

  TexturePtr texture_;
  Edges columns_;
  Edges rows_;
  Size size_;
};

}  // namespace kivo::presentations
