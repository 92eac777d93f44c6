#pragma once

#include <string>

#include "server/commands/pace.h"

namespace server {

/// Lets each address do a thing `burst` times at once, and once more every `interval` after that.
using AddressQuota = Quota<std::string>;

}  // namespace server
