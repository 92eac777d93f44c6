#pragma once

#include <span>
#include <unordered_set>

#include "protocol/config/clubs.h"
#include "server/accounts/accounts.h"
#include "server/match/match.h"

namespace server {

/// The chips of running matches. Matches live in memory only, so their stakes are written down until settled.
class Stakes {
 public:
  /// Returns the stakes that a stop left unsettled.
  Stakes(Database& database, Accounts& accounts);

  /// Takes the wager from all of `users`, or refuses and takes it from none. Within a transaction, it stands or falls
  /// with it.
  void take(std::span<const UserId> users, const protocol::Club& club);

  /// Pays the winner, and books experience and statistics, in one transaction or as part of the one open.
  void settle(std::span<const MatchResult> results, const protocol::Club& club);

  /// Whether the player had a stake returned at the start and has not been asked since. Forgets it.
  bool takeReturned(UserId user) { return returned_.erase(user) > 0; }

 private:
  Database& database_;
  Accounts& accounts_;
  /// Those whose match a stop ended, until they ask after it or play again.
  std::unordered_set<UserId> returned_;
};

}  // namespace server
