#pragma once

#include <array>

#include "engine/host/presentation.h"
#include "engine/host/texture.h"
#include "physics/quaternion.h"

namespace rozu {

/// A surface map wrapped round a lit sphere of a ball's size. Costs one draw call.
class Sphere final : public kivo::Presentation {
 public:
  static constexpr double kDiameter = 25.6;

  explicit Sphere(kivo::TexturePtr map);

  void setMap(kivo::TexturePtr map) { map_ = std::move(map); }
  [[nodiscard]] const kivo::TexturePtr& map() const { return map_; }
  /// Unturned, it shows the middle of the map, upright.
  void setRotate(const physics::Quaternion& orientation) { orientation_ = orientation; }
  [[nodiscard]] const physics::Quaternion& orientation() const { return orientation_; }

  void draw(kivo::Canvas& canvas) override;
  [[nodiscard]] kivo::Size size() const override { return {kDiameter, kDiameter}; }

 private:
  kivo::TexturePtr map_;
  physics::Quaternion orientation_;
};

/// The matrix, column by column, that takes a normal on the screen (y down) to the point of the ball that shows there.
[[nodiscard]] std::array<float, 9> surfaceMatrix(const physics::Quaternion& orientation);

}  // namespace rozu
