#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "base/wall_clock.h"
#include "server/accounts/sessions.h"
#include "server/store/database.h"

namespace server {

/// Each player's last result, until their game has been told it on a connection that has since proved alive.
///
/// A push proves nothing: a phone that changes networks leaves its old connection open, swallowing all that is sent,
/// until we give up on it. What proves that a connection carried the result is a request that arrives on it a round
/// trip after the result went out, and so was sent after the result arrived. Until one does, the result goes out
/// again on every connection that the session moves to.
///
/// The results are written down with the settling of their match, so that a restart forgets none: one who comes back
/// afterwards is told what the records hold.
class UnseenResults {
 public:
  /// Loads the results that were unseen when the server last stopped.
  UnseenResults(Database& database, const Sessions& sessions, const base::SteadyClock& clock);

  /// Replaces whatever was kept for the player, and tells them at once if they are online. Within a transaction, it
  /// stands or falls with it.
  void keep(UserId user, bool won, std::int64_t msgid);
  /// Pushes the result on the player's present connection unless it went out there already. Returns whether a result
  /// is kept for them.
  bool tell(UserId user);
  /// A request has arrived on `caller`, which shows that whatever went out on it a round trip before has arrived.
  void heardFrom(const Caller& caller);
  /// The player has begun another match, or is not to hear of the last. Within a transaction, it stands or falls with
  /// it.
  void forget(UserId user);

 private:
  struct Unseen {
    bool won = false;
    /// The number of the result in its match's pushes, so that the game plays it whatever it saw before.
    std::int64_t msgid = 0;
    /// The connection on which it last went out, if any. Only its identity counts: it may have closed since.
    std::weak_ptr<Link> toldOn;
    double toldAt = 0;
  };

  Database& database_;
  const Sessions& sessions_;
  const base::SteadyClock& clock_;
  std::unordered_map<UserId, Unseen> unseen_;
};

}  // namespace server
