#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/wall_clock.h"
#include "server/commands/caller.h"
#include "server/commands/pace.h"
#include "server/options.h"
#include "server/store/database.h"

namespace server {

/// Paces requests, on each connection, for each account over all its connections together and for each address over
/// all of its, on the steady clock: a burst that an honest client never reaches, then a steady rate above what the game
/// sends at its busiest. Each request pays for the work that serving it made, counted by the database after it has been
/// served: a bucket may go into debt, and then the requests after it wait. A request whose work grows with what the
/// server holds also costs more than one turn before it is served. A connection that goes on asking once it has been
/// refused is closed.
class Pacer {
 public:
  Pacer(const Limits& limits, const base::SteadyClock& clock, Database& database);

  enum class Verdict {
    Serve,
    /// Answer kTooOften.
    Refuse,
    /// Close the connection at once: it has been told often enough.
    Close,
  };

  /// Counts a request of `cost` turns that has arrived on `caller`, against the connection, the account that it
  /// carries and its address.
  Verdict admit(Caller& caller, int cost = 1);
  /// Serves a request that `admit` let through, at most the work of `Limits::mostTurnsOfARequest` (`serve` throws
  /// WorkLimitReached beyond that), and charges whatever it did beyond the `cost` that `admit` took, to the same
  /// buckets and to the account that it logged in to, if it did.
  void serve(Caller& caller, int cost, const std::function<void()>& serve);
  /// Counts a login to `user`, which its connection has already counted. False when the account has asked too often.
  bool admitLogin(UserId user);

 private:
  Rate rate_;
  int refusalsBeforeClose_;
  std::int64_t workPerTurn_;
  std::int64_t mostWork_;
  const base::SteadyClock& clock_;
  Database& database_;
  Quota<UserId> accounts_;
  /// In units of work, on a clock of nanoseconds.
  Quota<std::string> addresses_;
};

}  // namespace server
