// An XML property list, as the package's sheets and particles are written.
#include "engine/framework/formats/xml_plist.h"
#include "plist_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::walkPlist(kivo::parseXmlPlist, fuzz::bytesOf(data, size));
  return 0;
}
