#pragma once

#include "engine/host/presentation.h"

namespace rozu {

/// Pockets, cushions and knuckles as the physics knows them, in stage coordinates: the developer switch `physics`.
class GeometryOverlay final : public kivo::Presentation {
 public:
  void draw(kivo::Canvas& canvas) override;
};

}  // namespace rozu
