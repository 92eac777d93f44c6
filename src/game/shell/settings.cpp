/*
 * Parses gate addresses and joins paths to the content server's base address.
 */
#include "game/shell/settings.h"

#include <stdexcept>

#include <fmt/core.h>

#include "base/text.h"

namespace rozu {

GateAddress GateAddress::parse(std::string_view text) {
  const std::size_t colon = text.find(':');
  const std::string_view host = text.substr(0, colon);
  const auto port =
      colon == std::string_view::npos ? kDefaultPort : base::parseNumber<std::uint16_t>(text.substr(colon + 1));
  // A port that does not parse is refused just like port 0.
  if (host.empty() || port.value_or(0) == 0) {
    throw std::invalid_argument(fmt::format("\"{}\" is not of the form HOST[:PORT]", text));
  }
  return {std::string(host), *port};
}

std::string Settings::contentUrl(std::string_view path) const {
  // The base's trailing slashes are cut, so the join adds exactly one.
  return fmt::format("{}/{}", updateUrl.substr(0, updateUrl.find_last_not_of('/') + 1), path);
}

}  // namespace rozu
