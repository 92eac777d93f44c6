#pragma once

#include "base/wall_clock.h"
#include "server/commands/caller.h"
#include "server/commands/pace.h"
#include "server/options.h"

namespace server {

/// Paces requests, on each connection and for each account over all its connections together, on the steady clock: a
/// burst that an honest client never reaches, then a steady rate above what the game sends at its busiest. A request
/// whose work grows with what the server holds costs more than one turn. A connection that goes on asking once it has
/// been refused is closed.
class Pacer {
 public:
  Pacer(const Limits& limits, const base::SteadyClock& clock);

  enum class Verdict {
    Serve,
    /// Answer kTooOften.
    Refuse,
    /// Close the connection at once: it has been told often enough.
    Close,
  };

  /// Counts a request of `cost` turns that has arrived on `caller`, against the connection and the account that it
  /// carries.
  Verdict admit(Caller& caller, int cost = 1);
  /// Counts a login to `user`, which its connection has already counted. False when the account has asked too often.
  bool admitLogin(UserId user);

 private:
  Rate rate_;
  int refusalsBeforeClose_;
  const base::SteadyClock& clock_;
  Quota<UserId> accounts_;
};

}  // namespace server
