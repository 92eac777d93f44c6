/*
 * Draws the filled share of a bar as a plain rectangle or a cut of a texture. `filledPart` shrinks
 * the target and the source by the same fraction, which keeps the picture from being squeezed.
 */
#include "engine/framework/presentations/progress_bar.h"

#include <cmath>
#include <stdexcept>

#include "engine/host/canvas.h"
#include "engine/host/image.h"

namespace kivo::presentations {
namespace {

constexpr double kShortestLength = 1e-6;

}  // namespace

ProgressBar::ProgressBar(Options options) : options_(std::move(options)) {
  setLength(options_.length);
  // The default is fixed from the first size, and a later `setSize` leaves it as it is.
  if (!options_.source) options_.source = Box::anchored(options_.size, anchor::kTopLeft);
}

void ProgressBar::setLength(double length) {
  if (std::abs(length) < kShortestLength) throw std::invalid_argument("length of ProgressBar CANNOT be zero!");
  options_.length = length;
}

void ProgressBar::draw(Canvas& canvas) {
  const Box target = filledPart(bounds());
  if (target.width == 0 || target.height == 0) return;
  if (options_.texture) {
    drawTexturePart(canvas, *options_.texture, target, filledPart(*options_.source), false);
  } else {
    canvas.fillRect(target);
  }
}

Box ProgressBar::filledPart(const Box& full) const {
  const double fraction = options_.value / options_.length;
  if (options_.growth == Growth::Rightward) return {full.x, full.y, full.width * fraction, full.height};
  // The bottom edge stays put: 1 of 4 in a box from 0 to 16 fills from 12 to 16.
  return Box::fromEdges(full.x, full.bottom() - full.height * fraction, full.right(), full.bottom());
}

}  // namespace kivo::presentations
