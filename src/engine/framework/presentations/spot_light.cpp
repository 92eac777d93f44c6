/*
 * Covers a box with a texture whose source box may reach past the picture, where clamping repeats
 * the edge pixels. The two factory functions put it on an emptied stage and size it to the
 * camera's view.
 */
#include "engine/framework/presentations/spot_light.h"

#include "engine/framework/uri.h"
#include "engine/host/canvas.h"
#include "engine/host/display.h"
#include "engine/host/resources.h"

namespace kivo::presentations {

void SpotLight::draw(Canvas& canvas) {
  if (!texture_) return;
  const Vec2 scale = scale_.value_or(Vec2{1, 1} / texture_->scale());
  if (scale.x == 0 || scale.y == 0) return;
  // The area as seen from the picture's corner: with the area at 0, the corner at 100 and a scale
  // of 0.5, the source starts at -200.
  const Box from = area_.moved(-corner_);
  canvas.setSampler({.wrap = TextureWrap::ClampToEdge});
  canvas.drawTexture(*texture_, area_,
                     {from.x / scale.x, from.y / scale.y, from.width / scale.x, from.height / scale.y});
}

NodeWith<SpotLight> newSpotLightImage(const Stage& stage, std::string_view uri, Vec2 corner) {
  stage.removeChildren();
  const Camera camera = stage.camera();
  // A stage that is no longer alive gives a null texture, for which `draw` does nothing.
  TexturePtr texture = stage.alive() ? stage.resources()->texture(uri::absolute(uri)) : nullptr;
  return stage.add<SpotLight>(std::move(texture), Box::anchored(camera.size).moved(camera.centre), corner);
}

NodeWith<SpotLight> newSpotLightStage(Display& display, std::string_view uri, Vec2 corner) {
  return newSpotLightImage(display.newStage2D(), uri, corner);
}

}  // namespace kivo::presentations
