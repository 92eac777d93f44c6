// A configuration of the game, which the content server may bring newer than the shipped one. The first byte chooses
// which; a file that cannot be used must be refused as such and leave the rest as it was.
#include "fuzz.h"
#include "protocol/config/configs.h"
#include "support/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const protocol::Configs kShipped = protocol::loadConfigsFrom((support::sourceDir() / "assets").string());
  const std::string_view name = protocol::Configs::kNames.at(data[0] % protocol::Configs::kNames.size());
  protocol::Configs configs = kShipped;
  try {
    configs.read(name, fuzz::bytesOf(data + 1, size - 1));
  } catch (const protocol::ConfigError&) {
    fuzz::check(configs.shop.buy.id == kShipped.shop.buy.id && configs.exp.needs == kShipped.exp.needs,
                "a refused configuration that changed what was there");
    return 0;
  }
  // What every screen may look up in a configuration that was taken.
  for (const protocol::Goods& service : configs.shop.endless) static_cast<void>(configs.shop.find(service.id));
  static_cast<void>(configs.shop.gemsFor(configs.shop.buy.num));
  return 0;
}
