/*
 * Splits PNG bytes into views of their chunks without copying, so the results are valid only as
 * long as the caller's bytes are; checksums are stepped over, not verified.
 */
#include "engine/host/png_chunks.h"

namespace kivo {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// A chunk is its length, its name, its data and a checksum.
constexpr std::size_t kWordBytes = 4;
constexpr std::size_t kChunkOverhead = 3 * kWordBytes;

}  // namespace

std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, kWordBytes)) value = value << 8U | static_cast<unsigned char>(byte);
  return value;
}

std::vector<PngChunk> pngChunks(std::string_view bytes) {
  std::vector<PngChunk> chunks;
  if (!bytes.starts_with(kPngSignature)) return chunks;
  bytes.remove_prefix(kPngSignature.size());
  // The size test comes first so that the subtraction cannot wrap below zero; 12 bytes with a
  // length of 0 still make a chunk.
  while (bytes.size() >= kChunkOverhead && bigEndian(bytes) <= bytes.size() - kChunkOverhead) {
    const PngChunk& chunk = chunks.emplace_back(
        PngChunk{bytes.substr(kWordBytes, kWordBytes), bytes.substr(2 * kWordBytes, bigEndian(bytes))});
    if (chunk.name == "IEND") break;
    bytes.remove_prefix(chunk.data.size() + kChunkOverhead);
  }
  return chunks;
}

}  // namespace kivo
