#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kivo {

/// A part of a PNG file: its four-letter name and its data, without the length before them or the checksum after.
struct PngChunk {
  std::string_view name;
  std::string_view data;
};

/// The chunks of a PNG file in order, up to the last, "IEND", or to the first one that is cut short. Empty for bytes
/// that are no PNG.
[[nodiscard]] std::vector<PngChunk> pngChunks(std::string_view bytes);

/// The first four bytes as a number stored most significant first, as PNG stores them.
[[nodiscard]] std::uint32_t bigEndian(std::string_view bytes);

}  // namespace kivo
