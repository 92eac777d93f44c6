#pragma once

#include <array>
#include <vector>

#include "engine/host/presentation.h"
#include "physics/table.h"

namespace rozu {

/// The way that every ball would run after a stroke, in stage coordinates.
class ShotPaths final : public kivo::Presentation {
 public:
  /// Plays the whole shot at once, on its own copy of the table.
  ShotPaths(physics::Table table, const physics::Stroke& stroke);

  void draw(kivo::Canvas& canvas) override;

 private:
  std::array<std::vector<kivo::Vec2>, physics::kBallCount> paths_;
};

}  // namespace rozu
