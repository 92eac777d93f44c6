/*
 * Fills or outlines its bounds, as a flag fixed at construction tells.
 */
#include "engine/framework/presentations/rect.h"

#include "engine/host/canvas.h"

namespace kivo::presentations {

void Rect::draw(Canvas& canvas) {
  if (solid_) {
    canvas.fillRect(bounds());
  } else {
    canvas.strokeRect(bounds());
  }
}

}  // namespace kivo::presentations
