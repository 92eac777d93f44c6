#include "engine/host/resources.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/host/decoder.h"
#include "engine/host/file_texture.h"
#include "engine/host/files.h"
#include "engine/host/memory_tally.h"
#include "engine/host/system_fonts.h"

namespace kivo {
namespace {

constexpr std::string_view kSystemFontFolder = "/usr/share/fonts/";
/// Each list is in order of preference.
constexpr std::array kLatinFonts = {"truetype/lato/Lato-Bold.ttf", "truetype/dejavu/DejaVuSans.ttf",
                                    "truetype/liberation/LiberationSans-Regular.ttf",
                                    "truetype/noto/NotoSans-Regular.ttf"};
constexpr std::array kChineseFonts = {"truetype/wqy/wqy-microhei.ttc", "opentype/noto/NotoSansCJK-Regular.ttc"};

FontFacePtr firstInstalled(std::span<const char* const> files, const FontFacePtr& fallback,
                           const std::shared_ptr<SystemFonts>& finder) {
  for (const char* file : files) {
    if (auto face = FontFace::fromFile(std::string(kSystemFontFolder) + file, fallback, finder)) return face;
  }
  return fallback;
}

/// Once decoded, at four bytes a texel.
std::int64_t sizeInMemory(const Texture& texture) {
  const Size texels = texture.texelSize();
  return static_cast<std::int64_t>(texels.width * texels.height) * 4;
}

/// A screen's pictures are drawn in the frame after the one that builds it, or they are hidden.
constexpr int kFramesToDrawAGuess = 2;

}  // namespace

void Resources::setTrace(std::shared_ptr<MemoryTally> tally) { tally_ = std::move(tally); }

Resources::Resources(Files& files, Decoder& decoder)
    : files_(files), decoder_(decoder), systemFonts_(std::make_shared<SystemFonts>()) {}

TexturePtr Resources::texture(std::string_view uri) {
  const Resolved first = files_.resolve(uri).value_or(Resolved{});
  if (auto texture = textures_[first.uri].lock()) return texture;

  Resolved resolved = first;
  std::shared_ptr<FileTexture> texture;
  const bool read = files_.readParsed(uri, [&](std::string bytes, const Resolved& file) {
    resolved = file;
    texture = makeTexture(std::move(bytes), file);
    // A copy that stands in for another is decoded at once, so that a damaged one gives way before anything draws it.
    return !texture->failed() && (!file.standsIn || texture->load());
  });
  if (!texture) texture = makeTexture("", resolved);
  // A failure is not remembered, since a download may yet bring the file.
  if (!read) {
    base::warn("Cannot load texture {}", uri);
    return texture;
  }
  if (auto known = textures_[resolved.uri].lock()) return known;
  textures_[resolved.uri] = texture;
  // Most pictures are asked for as a screen is built, and drawn in the next frame: by then the decoder has
  // done some of them, which the game's thread would otherwise decode one after the other.
  if (decoder_.inBackground()) {
    texture->decodeAhead();
    guesses_.push_back({texture});
  }
  return texture;
}

std::shared_ptr<FileTexture> Resources::makeTexture(std::string bytes, const Resolved& file) {
  if (!tally_) return std::make_shared<FileTexture>(std::move(bytes), file.scale, decoder_);
  std::shared_ptr<FileTexture> texture(new FileTexture(std::move(bytes), file.scale, decoder_),
                                       [tally = tally_, uri = file.uri](const FileTexture* gone) {
                                         tally->released("texture", uri, sizeInMemory(*gone));
                                         delete gone;
                                       });
  tally_->loaded("texture", file.uri, sizeInMemory(*texture));
  return texture;
}

std::shared_ptr<void> Resources::holdLive() const {
  struct Held {
    std::vector<TexturePtr> textures;
    std::vector<FontFacePtr> faces;
  };
  auto held = std::make_shared<Held>();
  for (const auto& [uri, texture] : textures_) {
    if (auto live = texture.lock()) held->textures.push_back(std::move(live));
  }
  for (const auto& [key, face] : faces_) {
    if (auto live = face.lock()) held->faces.push_back(std::move(live));
  }
  return held;
}

void Resources::frameDrawn() {
  std::erase_if(guesses_, [](Guess& guess) {
    const auto texture = guess.texture.lock();
    return !texture || (++guess.frames >= kFramesToDrawAGuess && texture->forgetGuess());
  });
}

TexturePtr Resources::textureFromBytes(std::string bytes) {
  return std::make_shared<FileTexture>(std::move(bytes), 1, decoder_);
}

FontFacePtr Resources::fontFace(std::string_view uri, std::string_view fallbackUri) {
  const std::string path = files_.locate(uri).value_or("").string();
  auto& known = faces_[path + '\n' + std::string(fallbackUri)];
  if (auto face = known.lock()) return face;

  auto face = FontFace::fromFile(path, fallbackUri.empty() ? fallbackFace() : fontFace(fallbackUri), systemFonts_);
  if (!face) base::warn("Cannot load font {}", uri);
  known = face;
  return face;
}

const FontFacePtr& Resources::systemFace() {
  if (!systemFace_) systemFace_ = firstInstalled(kLatinFonts, fallbackFace(), systemFonts_);
  return systemFace_;
}

const FontFacePtr& Resources::fallbackFace() {
  if (!fallbackFace_) fallbackFace_ = firstInstalled(kChineseFonts, nullptr, systemFonts_);
  return fallbackFace_;
}

}  // namespace kivo
