// A picture from the package or the content server, as its size is read before decoding and as it is decoded.
#include "engine/host/bitmap.h"
#include "engine/host/png_chunks.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  std::size_t chunkBytes = 0;
  for (const kivo::PngChunk& chunk : kivo::pngChunks(bytes)) chunkBytes += chunk.data.size() + chunk.name.size();
  fuzz::check(chunkBytes <= bytes.size(), "chunks larger than the file");
  if (const auto bitmap = kivo::Bitmap::decode(bytes)) {
    fuzz::check(bitmap->width() >= 0 && bitmap->height() >= 0, "a picture of a negative size");
  }
  return 0;
}
