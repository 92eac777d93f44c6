#include "engine/host/texture.h"

#include <algorithm>
#include <utility>

namespace kivo {

DynamicTexture::DynamicTexture(int width, int height, Texels texels) : DynamicTexture(Bitmap(width, height)) {
  texels_ = texels;
}

DynamicTexture::DynamicTexture(Bitmap pixels) : pixels_(std::move(pixels)), dirtyBottom_(pixels_.height()) {}

void DynamicTexture::write(int x, int y, const Bitmap& patch) {
  pixels_.paste(patch, x, y);
  dirtyTop_ = std::clamp(y, 0, dirtyTop_);
  dirtyBottom_ = std::clamp(y + patch.height(), dirtyBottom_, pixels_.height());
}

Texture::Upload DynamicTexture::pendingUpload() {
  return dirtyTop_ < dirtyBottom_ ? Upload{&pixels_, dirtyTop_, dirtyBottom_} : Upload{};
}

void DynamicTexture::uploaded() {
  dirtyTop_ = pixels_.height();
  dirtyBottom_ = 0;
}

}  // namespace kivo
