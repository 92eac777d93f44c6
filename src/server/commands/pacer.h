#pragma once

#include "base/wall_clock.h"
#include "server/commands/caller.h"
#include "server/commands/pace.h"
#include "server/options.h"

namespace server {

/// Paces requests, on each connection and for each account over all its connections together: a burst that an
/// honest client never reaches, then a steady rate far above what one sends for long. A connection that goes on
/// asking once it has been refused is closed.
class Pacer {
 public:
  Pacer(const Limits& limits, const base::WallClock& clock);

  enum class Verdict {
    Serve,
    /// Answer kTooOften.
    Refuse,
    /// Close the connection at once: it has been told often enough.
    Close,
  };

  /// Counts a request that has arrived on `caller`, against the connection and the account that it carries.
  Verdict admit(Caller& caller);
  /// Counts a login to `user`, which its connection has already counted. False when the account has asked too often.
  bool admitLogin(UserId user);

 private:
  [[nodiscard]] Timestamp now() const;

  Rate rate_;
  int refusalsBeforeClose_;
  const base::WallClock& clock_;
  Quota<UserId> accounts_;
};

}  // namespace server
