#include "engine/host/image.h"

#include <cmath>
#include <utility>

#include "engine/host/canvas.h"

namespace kivo {
namespace {

/// A picture of odd size that is centred on a pixel's corner has every texel between two pixels, which blurs it.
/// This is the step that puts it right, and none for a picture that is scaled, turned or on the move.
Vec2 stepOntoPixels(const Transform& toFrame, Vec2 corner) {
  if (toFrame.xAxis != Vec2{1, 0} || toFrame.yAxis != Vec2{0, 1}) return {};
  const auto step = [](double pixel) { return pixel - std::floor(pixel) == 0.5 ? -0.5 : 0; };
  return {step(toFrame.apply(corner).x), step(toFrame.apply(corner).y)};
}

}  // namespace

void drawTexturePart(Canvas& canvas, Texture& texture, Box target, const Box& source, bool rotated) {
  const double scale = texture.scale();
  const Box texels{source.x * scale, source.y * scale, source.width * scale, source.height * scale};
  target = target.moved(stepOntoPixels(canvas.currentTransform(), target.origin()));
  if (!rotated) {
    canvas.drawTexture(texture, target, texels);
    return;
  }
  const Canvas::Scope scope(canvas);
  canvas.transform({.xAxis = {0, -1}, .yAxis = {1, 0}});
  canvas.drawTexture(texture, {-target.bottom(), target.x, target.height, target.width}, texels);
}

Image::Image(TexturePtr texture) { setTexture(std::move(texture)); }

Image::Image(TexturePtr texture, const Box& source, bool rotated)
    : texture_(std::move(texture)), source_(source), rotated_(rotated) {}

void Image::setTexture(TexturePtr texture) {
  texture_ = std::move(texture);
  source_ = Box::anchored(texture_ ? texture_->size() : Size{}, anchor::kTopLeft);
  rotated_ = false;
}

void Image::setFlip(bool flipX, bool flipY) {
  flipX_ = flipX;
  flipY_ = flipY;
}

void Image::draw(Canvas& canvas) {
  if (!texture_) return;
  Box target = bounds();
  if (flipX_) target = {target.right(), target.y, -target.width, target.height};
  if (flipY_) target = {target.x, target.bottom(), target.width, -target.height};
  drawTexturePart(canvas, *texture_, target, source_, rotated_);
}

Size Image::size() const { return size_.value_or(rotated_ ? Size{source_.height, source_.width} : source_.size()); }

}  // namespace kivo
