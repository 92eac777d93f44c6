#pragma once

#include <vector>

#include "engine/host/presentation.h"
#include "engine/host/texture.h"

namespace kivo::presentations {

/// A clock wipe: the part of a square picture swept clockwise from twelve o'clock. It fills the square from (-1, -1)
/// to (1, 1) whatever the anchor, so scale its node by the radius; a negative x scale reverses the sweep.
class WheelProgress final : public Presentation {
 public:
  /// `textureSize` is the side of the picture. A value of 1 or more shows all of it, one of 0 or less nothing.
  WheelProgress(TexturePtr texture, double textureSize, double value = 1);

  void setValue(double value);
  [[nodiscard]] double getValue() const { return value_; }

  void draw(Canvas& canvas) override;
  [[nodiscard]] Size size() const override { return {2, 2}; }

 private:
  TexturePtr texture_;
  double radius_;
  double value_ = 0;
  /// Each two neighbours make a triangle with the centre.
  std::vector<Vec2> rim_;
};

}  // namespace kivo::presentations
