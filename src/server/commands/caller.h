#pragma once

#include <memory>
#include <optional>

#include "server/accounts/account.h"
#include "server/transport/link.h"

namespace server {

/// One connection to the game server.
struct Caller {
  std::weak_ptr<Link> link;
  /// Whose session it carries. Only Sessions changes this.
  std::optional<UserId> user;
  /// Its client has failed the version check, so nothing more is served on it: no way in, above all.
  bool outdated = false;
};

}  // namespace server
