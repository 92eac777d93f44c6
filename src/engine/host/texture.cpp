/*
 * Keeps a texture's texels in memory with one range of rows, `[dirtyTop_, dirtyBottom_)`, that the
 * renderer has still to fetch. `write` widens the range, `pendingUpload` hands it out and
 * `uploaded` shrinks or empties it. A new texture starts with all its rows pending.
 */
#include "engine/host/texture.h"

#include <algorithm>
#include <utility>

namespace kivo {

DynamicTexture::DynamicTexture(int width, int height, Texels texels)
    : size_{static_cast<double>(width), static_cast<double>(height)}, texels_(texels), dirtyBottom_(height) {
  if (texels == Texels::Coverage) {
    coverage_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  } else {
    pixels_ = Bitmap(width, height);
  }
}

DynamicTexture::DynamicTexture(Bitmap pixels)
    : pixels_(std::move(pixels)), size_(pixels_.size()), dirtyBottom_(pixels_.height()) {}

void DynamicTexture::write(int x, int y, const Bitmap& patch) {
  const int width = static_cast<int>(size_.width);
  const int height = static_cast<int>(size_.height);
  if (texels_ == Texels::Coverage) {
    for (int row = std::max(y, 0); row < std::min(y + patch.height(), height); ++row) {
      for (int column = std::max(x, 0); column < std::min(x + patch.width(), width); ++column)
        coverage_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)] =
            patch.at(column - x, row - y).a;
    }
  } else {
    pixels_.paste(patch, x, y);
  }
  // The range grows to cover the old rows and the new, within the texture. From empty, 20 rows at
  // 10 give 10 to 30; 5 more at 100 give 10 to 105, the gap included.
  dirtyTop_ = std::clamp(y, 0, dirtyTop_);
  dirtyBottom_ = std::clamp(y + patch.height(), dirtyBottom_, height);
}

Texture::Upload DynamicTexture::pendingUpload() {
  if (dirtyTop_ >= dirtyBottom_) return {};
  if (texels_ == Texels::Coverage)
    return {
        .top = dirtyTop_, .bottom = dirtyBottom_, .coverage = coverage_.data(), .width = static_cast<int>(size_.width)};
  return {.pixels = &pixels_, .top = dirtyTop_, .bottom = dirtyBottom_};
}

void DynamicTexture::uploaded(int bottom) {
  if (bottom < dirtyBottom_) {
    // Only part has gone up: of rows 10 to 105, `uploaded(50)` leaves 50 to 105.
    dirtyTop_ = std::max(dirtyTop_, bottom);
    return;
  }
  // Empty is written as top at the height and bottom at 0, so that the clamps in `write` take the
  // next patch's rows as they are.
  dirtyTop_ = static_cast<int>(size_.height);
  dirtyBottom_ = 0;
}

}  // namespace kivo
