#include "engine/host/bitmap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include "engine/host/png_chunks.h"

namespace kivo {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = sizeof(Pixel);
constexpr std::uint8_t kOpaque = 255;

/// SDL_image would start its codecs on first use, which two threads must not do at once.
void startCodecs() { [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

SurfacePtr loadArgb(std::string_view bytes) {
  startCodecs();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return {nullptr, SDL_FreeSurface};
  // Pictures also come from the network, so the rarer codecs are never handed any.
  const bool known = IMG_isPNG(stream) != 0 || IMG_isJPG(stream) != 0 || IMG_isBMP(stream) != 0;
  const SurfacePtr loaded(known ? IMG_Load_RW(stream, 0) : nullptr, SDL_FreeSurface);
  SDL_RWclose(stream);
  return {loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr, SDL_FreeSurface};
}

/// A PNG of eight bits a channel with alpha, and no statement of its colours that a reader could act on: such a file's
/// pixels are read as they are stored, as SDL_image would read them.
bool isPlainPng(std::string_view bytes) {
  constexpr std::size_t kDepth = 8;
  constexpr std::size_t kColourType = 9;
  constexpr char kRgba = 6;
  const std::vector<PngChunk> chunks = pngChunks(bytes);
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN || chunks.empty() || chunks.front().name != "IHDR" ||
      chunks.front().data.size() <= kColourType || chunks.front().data[kDepth] != 8 ||
      chunks.front().data[kColourType] != kRgba)
    return false;
  for (const PngChunk& chunk : chunks) {
    if (chunk.name == "IDAT") return true;
    if (chunk.name == "gAMA" || chunk.name == "iCCP" || chunk.name == "cHRM" || chunk.name == "sRGB") return false;
  }
  return false;
}

constexpr std::uint32_t kMaxSide = 16384;

std::uint32_t littleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (std::size_t at = std::min<std::size_t>(bytes.size(), 4); at-- > 0;) {
    value = value << 8U | static_cast<unsigned char>(bytes[at]);
  }
  return value;
}

std::uint32_t bigEndian16(std::string_view bytes) { return bigEndian(bytes.substr(0, 2)); }

bool isTextureSize(std::int64_t width, std::int64_t height) {
  return std::abs(width) <= kMaxSide && std::abs(height) <= kMaxSide;
}

/// The size that a JPEG's first frame header declares, if it has one.
bool hasJpegTextureSize(std::string_view bytes) {
  constexpr std::size_t kFrameHeader = 9;
  for (std::size_t at = 2; at + kFrameHeader <= bytes.size() && bytes[at] == '\xff';) {
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) return isTextureSize(bigEndian16(bytes.substr(at + 7)), bigEndian16(bytes.substr(at + 5)));
    at += 2 + bigEndian16(bytes.substr(at + 2));
  }
  return true;
}

/// Whether a file may go to a decoder. A size beyond any texture is damage, which would have the decoder ask for
/// more memory than there is. A PNG whose chunks do not run whole to their end has been cut or garbled, and a damaged
/// length can keep a decoder reading past the end for ever.
bool mayDecode(std::string_view bytes) {
  constexpr std::size_t kBmpSize = 18;
  if (bytes.starts_with("BM")) {
    return bytes.size() < kBmpSize + 8 ||
           isTextureSize(static_cast<std::int32_t>(littleEndian(bytes.substr(kBmpSize))),
                         static_cast<std::int32_t>(littleEndian(bytes.substr(kBmpSize + 4))));
  }
  if (bytes.starts_with("\xff\xd8")) return hasJpegTextureSize(bytes);
  if (!bytes.starts_with("\x89PNG")) return true;
  const std::vector<PngChunk> chunks = pngChunks(bytes);
  if (chunks.empty() || chunks.back().name != "IEND" || chunks.front().name != "IHDR") return false;
  const std::string_view header = chunks.front().data;
  return header.size() >= 8 && isTextureSize(bigEndian(header), bigEndian(header.substr(4)));
}

/// Reads such a file straight into a bitmap, without the two whole copies that SDL_image and a conversion would make.
std::optional<Bitmap> decodePlainPng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (bitmap.empty() || png_image_finish_read(&image, nullptr, &bitmap.at(0, 0),
                                              static_cast<png_int_32>(image.width) * kPixelBytes, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Alpha is the fourth byte here as in SDL's order, and the three others are treated alike.
  SDL_PremultiplyAlpha(bitmap.width(), bitmap.height(), SDL_PIXELFORMAT_ARGB8888, &bitmap.at(0, 0),
                       bitmap.width() * kPixelBytes, SDL_PIXELFORMAT_ARGB8888, &bitmap.at(0, 0),
                       bitmap.width() * kPixelBytes);
  return bitmap;
}

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

Pixel straightened(Pixel pixel) {
  if (pixel.a == 0) return pixel;
  const auto undo = [&](int value) {
    return static_cast<std::uint8_t>(std::min((value * kOpaque + pixel.a / 2) / pixel.a, 255));
  };
  return {undo(pixel.r), undo(pixel.g), undo(pixel.b), pixel.a};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(width), height_(height), pixels_(indexOf(0, height), fill) {}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
  if (!mayDecode(bytes)) return std::nullopt;
  if (isPlainPng(bytes)) return decodePlainPng(bytes);
  const SurfacePtr argb = loadArgb(bytes);
  if (!argb || argb->w <= 0 || argb->h <= 0) return std::nullopt;
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch, SDL_PIXELFORMAT_ARGB8888,
                       argb->pixels, argb->pitch);
  Bitmap bitmap(argb->w, argb->h);
  SDL_ConvertPixels(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.pixels_.data(), argb->w * kPixelBytes);
  return bitmap;
}

std::string Bitmap::encodePng() const {
  startCodecs();
  std::vector<Pixel> straight = pixels_;
  if (!opaque()) std::ranges::transform(straight, straight.begin(), straightened);
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width_, height_, kPixelBytes * 8,
                                                              width_ * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
                           SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{};
  stream.write = appendToString;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream.hidden.unknown.data1 = &bytes;
  if (surface) IMG_SavePNG_RW(surface.get(), &stream, 0);
  return bytes;
}

bool Bitmap::opaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == kOpaque; });
}

void Bitmap::paste(const Bitmap& patch, int x, int y) {
  const int left = std::max(x, 0);
  const int length = std::min(x + patch.width_, width_) - left;
  if (length <= 0) return;
  for (int row = std::max(y, 0); row < std::min(y + patch.height_, height_); ++row) {
    std::copy_n(&patch.at(left - x, row - y), length, &at(left, row));
  }
}

Bitmap Bitmap::halved() const {
  Bitmap half(std::max(1, width_ / 2), std::max(1, height_ / 2));
  // A side of one texel reads it twice rather than two apart. Plain loops over the bytes, which the compiler can turn
  // into vector code: the levels of a large picture are made while the game waits to draw it.
  constexpr std::size_t kChannels = sizeof(Pixel);
  const std::size_t right = width_ > 1 ? kChannels : 0;
  const std::size_t below = height_ > 1 ? static_cast<std::size_t>(width_) * kChannels : 0;
  const std::size_t across = right + kChannels;
  for (int y = 0; y < half.height_; ++y) {
    const auto* top = reinterpret_cast<const std::uint8_t*>(&at(0, height_ > 1 ? 2 * y : y));
    auto* out = reinterpret_cast<std::uint8_t*>(&half.at(0, y));
    for (int x = 0; x < half.width_; ++x, top += across, out += kChannels) {
      for (std::size_t channel = 0; channel < kChannels; ++channel) {
        const int sum = top[channel] + top[channel + right] + top[channel + below] + top[channel + below + right];
        out[channel] = static_cast<std::uint8_t>((sum + 2) / 4);  // Rounds to the nearest.
      }
    }
  }
  return half;
}

}  // namespace kivo
