/*
 * Encodes a bitmap as a PNG held in a string. The rows are filtered, compressed as a whole and put
 * in a single IDAT chunk, between the header and resolution chunks and the closing one.
 */
#include "art/bitmap.h"

#include <cmath>
#include <stdexcept>

#include <zlib.h>

namespace assets {
namespace {

using namespace std::string_literals;

// An inch is 0.0254 metres, so density 1 is about 2834.6 pixels per metre and density 2 is written
// as 5669.
constexpr double kPixelsPerMetre = 72 / 0.0254;
constexpr int kCompressionLevel = 4;

// Keeps the low 32 bits, highest byte first: 258 becomes 0, 0, 1, 2.
std::string bigEndian(uint64_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// The length counts the data alone, while the checksum also covers the four letters of the type.
std::string chunk(const char* type, const std::string& data) {
  const std::string body = type + data;
  return bigEndian(data.size()) + body +
         bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

/// Each row as its difference from the row above, which suits gradients and is the cheapest filter to undo.
std::vector<Bytef> filteredRows(const Bitmap& bitmap) {
  constexpr Bytef kFilterUp = 2;
  const size_t stride = bitmap.indexOf(0, 1) * sizeof(Pixel);
  const size_t total = bitmap.pixels.size() * sizeof(Pixel);
  const auto* bytes = reinterpret_cast<const Bytef*>(bitmap.pixels.data());
  std::vector<Bytef> rows;
  rows.reserve(total + static_cast<size_t>(bitmap.height));
  // Differences wrap at 256: 10 below 20 is stored as 246, and adding 20 gives 10 again. The first
  // row has none above it and is stored as it is.
  for (size_t row = 0; row < total; row += stride) {
    rows.push_back(kFilterUp);
    for (size_t i = row; i < row + stride; ++i)
      rows.push_back(static_cast<Bytef>(bytes[i] - (row > 0 ? bytes[i - stride] : 0)));
  }
  return rows;
}

std::string deflated(const std::vector<Bytef>& bytes) {
  // Goes in as the room available, the most that compression can need, and comes out as the length
  // used; hence the resize.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size(), kCompressionLevel) !=
      Z_OK) {
    throw std::runtime_error("cannot compress a picture");
  }
  packed.resize(size);
  return packed;
}

}  // namespace

std::string encodePng(const Bitmap& bitmap, int density) {
  // The s suffix keeps the zero bytes; a plain literal would end at the first of them.
  const std::string eightBitRgba = "\x08\x06\0\0\0"s;
  const std::string perMetre = "\x01";
  const std::string resolution = bigEndian(static_cast<uint64_t>(std::lround(kPixelsPerMetre * density)));
  return "\x89PNG\r\n\x1a\n" +
         chunk("IHDR", bigEndian(static_cast<uint64_t>(bitmap.width)) +
                           bigEndian(static_cast<uint64_t>(bitmap.height)) + eightBitRgba) +
         chunk("pHYs", resolution + resolution + perMetre) + chunk("IDAT", deflated(filteredRows(bitmap))) +
         chunk("IEND", "");
}

}  // namespace assets
