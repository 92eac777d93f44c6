#include "engine/host/texture.h"

#include <algorithm>
#include <utility>

namespace kivo {

DynamicTexture::DynamicTexture(int width, int height) : DynamicTexture(Bitmap(width, height)) {}

DynamicTexture::DynamicTexture(Bitmap pixels) : pixels_(std::move(pixels)), dirtyBottom_(pixels_.height()) {}

void DynamicTexture::write(int x, int y, const Bitmap& patch) {
  pixels_.paste(patch, x, y);
  dirtyTop_ = std::clamp(y, 0, dirtyTop_);
  dirtyBottom_ = std::clamp(y + patch.height(), dirtyBottom_, pixels_.height());
}

void DynamicTexture::clear(int x, int y, int width, int height) { write(x, y, Bitmap(width, height)); }

Size DynamicTexture::texelSize() const {
  return {static_cast<double>(pixels_.width()), static_cast<double>(pixels_.height())};
}

Texture::Upload DynamicTexture::pendingUpload() {
  return dirtyTop_ < dirtyBottom_ ? Upload{&pixels_, dirtyTop_, dirtyBottom_} : Upload{};
}

void DynamicTexture::uploaded() {
  dirtyTop_ = pixels_.height();
  dirtyBottom_ = 0;
}

}  // namespace kivo
