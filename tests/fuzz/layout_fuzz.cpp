// A layout of the package, as the UI reads it: a property list converted into the description of its nodes.
#include <stdexcept>

#include "engine/framework/plist.h"
#include "engine/ui/layout/layout_description.h"
#include "fuzz.h"

namespace {

std::size_t count(const kivo::NodeDescription& node) {
  std::size_t nodes = 1;
  for (const kivo::NodeDescription& child : node.childs) nodes += count(child);
  return nodes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const kivo::LayoutDescription layout = kivo::convertCCBToKivoUI(kivo::parsePlist(fuzz::bytesOf(data, size)));
    static_cast<void>(count(layout.root));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
