#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/accounts/account.h"
#include "server/commands/pace.h"
#include "server/transport/link.h"

namespace server {

/// One connection to the game server.
struct Caller {
  std::weak_ptr<Link> link;
  /// The address that it came from, whose requests are paced together.
  std::string address;
  /// Whose session it carries. Only Sessions changes this.
  std::optional<UserId> user;
  /// What is left of its requests' Rate, and how many have been refused since one was served. Only Pacer changes these.
  Bucket pace;
  int refusedInARow = 0;
  /// Its client has failed the version check, so nothing more is served on it: no way in, above all.
  bool outdated = false;
};

}  // namespace server
