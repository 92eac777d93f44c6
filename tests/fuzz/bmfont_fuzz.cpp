// A BMFont descriptor, in its text or its XML form.
#include <cmath>
#include <stdexcept>

#include "engine/framework/formats/bmfont.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const kivo::BmFont font = kivo::parseBmFont(fuzz::bytesOf(data, size));
    fuzz::check(std::isfinite(font.lineHeight), "a line height that is no number");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
