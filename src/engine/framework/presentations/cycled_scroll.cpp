/*
 * Draws a window on a repeating texture at an offset that grows with the frames of a child agent.
 * The frame handler only adds to the offset and `draw` turns it into a source box, so a paused
 * agent freezes the picture in place.
 */
#include "engine/framework/presentations/cycled_scroll.h"

#include <cmath>
#include <stdexcept>

#include "engine/host/canvas.h"
#include "engine/host/image.h"

namespace kivo::presentations {

CycledScroll::CycledScroll(const base::Agent& agent, TexturePtr texture, Size size, Vec2 speed)
    : agent_(agent.child()), texture_(std::move(texture)), size_(size), speed_(speed) {
  if (agent == base::Agent()) throw std::invalid_argument("Argument #1(rtAgent) can not be nil!");
  agent_.onFrame([this](base::Seconds, base::Seconds step) { offset_ += speed_ * step; });
}

void CycledScroll::draw(Canvas& canvas) {
  if (!texture_ || texture_->failed()) return;
  // Whole tiles are dropped, or the card's texture coordinates would grow coarse over time.
  const Size tile = texture_->size();
  // With a tile 64 wide, an offset of 200 becomes 8.
  const Box source{std::fmod(offset_.x, tile.width), std::fmod(offset_.y, tile.height), size_.width, size_.height};
  canvas.setSampler({.wrap = TextureWrap::Repeat});
  drawTexturePart(canvas, *texture_, bounds(), source, false);
}

}  // namespace kivo::presentations
