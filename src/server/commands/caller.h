#pragma once

#include <memory>
#include <optional>

#include "server/accounts/account.h"
#include "server/commands/pace.h"
#include "server/transport/link.h"

namespace server {

/// One connection to the game server.
struct Caller {
  std::weak_ptr<Link> link;
  /// Whose session it carries. Only Sessions changes this.
  std::optional<UserId> user;
  /// What is left of its requests' Rate, and how many have been refused since one was served. Only Pacer changes these.
  Bucket pace;
  int refusedInARow = 0;
  /// Its client has failed the version check, so nothing more is served on it: no way in, above all.
  bool outdated = false;
};

}  // namespace server
