#pragma once

#include <span>
#include <unordered_set>

#include "protocol/config/clubs.h"
#include "server/accounts/accounts.h"
#include "server/match/match.h"

namespace server {

/// The chips of running matches. Matches live in memory only, so their stakes are written down until settled, and
/// those that a start returns are remembered until their players have heard of it.
class Stakes {
 public:
  /// Returns the stakes that a stop left unsettled.
  Stakes(Database& database, Accounts& accounts);

  /// Takes the wager from all of `users`, or refuses and takes it from none. Within a transaction, it stands or falls
  /// with it.
  void take(std::span<const UserId> users, const protocol::Club& club);

  /// Pays the winner, and books experience and statistics, in one transaction or as part of the one open.
  void settle(std::span<const MatchResult> results, const protocol::Club& club);

  /// Whether a stop ended the player's last match and returned its stake, and they have not asked since. Forgets it,
  /// within the open transaction if there is one.
  bool takeReturned(UserId user);

 private:
  void forgetReturned(UserId user);

  Database& database_;
  Accounts& accounts_;
  /// Those whose match a stop ended, until they ask after it or play again, across any number of starts: the table
  /// `returned_stakes` as committed.
  std::unordered_set<UserId> returned_;
};

}  // namespace server
