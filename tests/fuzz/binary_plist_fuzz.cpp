// A binary property list, as the package's sheets, particles and layouts may be written.
#include "engine/framework/formats/binary_plist.h"
#include "plist_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::walkPlist(kivo::parseBinaryPlist, fuzz::bytesOf(data, size));
  return 0;
}
