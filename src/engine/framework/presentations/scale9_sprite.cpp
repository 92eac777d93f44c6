/*
 * Cuts a texture and its target box into three columns and three rows and draws the nine cells
 * pair by pair. The cuts in the texture are fixed at construction, while each draw works out the
 * target's cuts from the current bounds.
 */
#include "engine/framework/presentations/scale9_sprite.h"

#include <cmath>

#include "engine/host/image.h"

namespace kivo::presentations {
namespace {

using Edges = std::array<double, 4>;

// Rounding down keeps the cuts on whole units: a length of 100 is cut at 33 and 66.
Edges thirds(double length) { return {0, std::floor(length / 3), std::floor(length * 2 / 3), length}; }

/// Where the edges of the texture fall on an axis of that start and length.
Edges stretched(const Edges& source, double start, double length) {
  // All the extra length goes to the middle. A length of 90 cut at 30 and 60 and stretched to 150
  // gains 60, so the cuts fall at 30 and 120.
  const double gain = length - source[3];
  return {start, start + source[1], start + source[2] + gain, start + length};
}

Box cell(const Edges& columns, const Edges& rows, std::size_t column, std::size_t row) {
  return Box::fromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

}  // namespace

Scale9Sprite::Scale9Sprite(TexturePtr texture, Size textureSize, Size size, std::optional<Box> middle)
    : texture_(std::move(texture)),
      columns_(middle ? Edges{0, middle->x, middle->right(), textureSize.width} : thirds(textureSize.width)),
      rows_(middle ? Edges{0, middle->y, middle->bottom(), textureSize.height} : thirds(textureSize.height)),
      size_{std::trunc(size.width), std::trunc(size.height)} {}

void Scale9Sprite::draw(Canvas& canvas) {
  if (!texture_) return;
  const Box box = bounds();
  const Edges columns = stretched(columns_, box.x, box.width);
  const Edges rows = stretched(rows_, box.y, box.height);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      drawTexturePart(canvas, *texture_, cell(columns, rows, column, row), cell(columns_, rows_, column, row), false);
    }
  }
}

}  // namespace kivo::presentations
