#pragma once

#include <string_view>

#include "engine/host/presentation.h"
#include "engine/host/stage.h"
#include "engine/host/texture.h"

namespace kivo {
class Display;
}

namespace kivo::presentations {

/// A mask over a whole area: a picture with a hole in it, whose edge pixels run on to the area's borders.
class SpotLight final : public Presentation {
 public:
  /// The picture's top-left corner lies at `corner`.
  SpotLight(TexturePtr texture, const Box& area, Vec2 corner)
      : texture_(std::move(texture)), area_(area), corner_(corner) {}

  /// Units to the picture's pixel; the corner stays where it is.
  void setScale(Vec2 scale) { scale_ = scale; }

  void draw(Canvas& canvas) override;

 private:
  TexturePtr texture_;
  Box area_;
  Vec2 corner_;
  std::optional<Vec2> scale_;
};

/// Empties `stage` and masks all that it shows.
NodeWith<SpotLight> newSpotLightImage(const Stage& stage, std::string_view uri, Vec2 corner);

/// The same on a new stage, which is the node's `stage()`.
NodeWith<SpotLight> newSpotLightStage(Display& display, std::string_view uri, Vec2 corner);

}  // namespace kivo::presentations
