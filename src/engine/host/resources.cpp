#include "engine/host/resources.h"

#include <array>
#include <span>
#include <utility>

#include "base/log.h"
#include "engine/host/file_texture.h"
#include "engine/host/files.h"

namespace kivo {
namespace {

constexpr std::string_view kSystemFontFolder = "/usr/share/fonts/";
/// Each list is in order of preference.
constexpr std::array kLatinFonts = {"truetype/lato/Lato-Bold.ttf", "truetype/dejavu/DejaVuSans.ttf",
                                    "truetype/liberation/LiberationSans-Regular.ttf",
                                    "truetype/noto/NotoSans-Regular.ttf"};
constexpr std::array kChineseFonts = {"truetype/wqy/wqy-microhei.ttc", "opentype/noto/NotoSansCJK-Regular.ttc"};

FontFacePtr firstInstalled(std::span<const char* const> files, const FontFacePtr& fallback) {
  for (const char* file : files) {
    if (auto face = FontFace::fromFile(std::string(kSystemFontFolder) + file, fallback)) return face;
  }
  return fallback;
}

}  // namespace

Resources::Resources(Files& files, Decoder& decoder) : files_(files), decoder_(decoder) {}

TexturePtr Resources::texture(std::string_view uri) {
  const Resolved resolved = files_.resolve(uri).value_or(Resolved{});
  auto& known = textures_[resolved.uri];
  if (auto texture = known.lock()) return texture;

  auto texture = std::make_shared<FileTexture>(files_.read(uri).value_or(""), resolved.scale, decoder_);
  // A failure is not remembered, since a download may yet bring the file.
  if (texture->failed()) {
    base::warn("Cannot load texture {}", uri);
  } else {
    known = texture;
  }
  return texture;
}

TexturePtr Resources::textureFromBytes(std::string bytes) {
  return std::make_shared<FileTexture>(std::move(bytes), 1, decoder_);
}

FontFacePtr Resources::fontFace(std::string_view uri, std::string_view fallbackUri) {
  const std::string path = files_.locate(uri).value_or("").string();
  auto& known = faces_[path + '\n' + std::string(fallbackUri)];
  if (auto face = known.lock()) return face;

  auto face = FontFace::fromFile(path, fallbackUri.empty() ? fallbackFace() : fontFace(fallbackUri));
  if (!face) base::warn("Cannot load font {}", uri);
  known = face;
  return face;
}

const FontFacePtr& Resources::systemFace() {
  if (!systemFace_) systemFace_ = firstInstalled(kLatinFonts, fallbackFace());
  return systemFace_;
}

const FontFacePtr& Resources::fallbackFace() {
  if (!fallbackFace_) fallbackFace_ = firstInstalled(kChineseFonts, nullptr);
  return fallbackFace_;
}

}  // namespace kivo
