#include "server/commands/pacer.h"

#include "server/accounts/accounts.h"

namespace server {

Pacer::Pacer(const Limits& limits, const base::WallClock& clock)
    : rate_{.burst = limits.requestBurst, .interval = limits.requestInterval.count()},
      refusalsBeforeClose_(limits.refusalsBeforeClose),
      clock_(clock),
      accounts_(rate_.burst, rate_.interval) {}

Pacer::Verdict Pacer::admit(Caller& caller) {
  const Timestamp at = now();
  const bool connectionMay = caller.pace.take(rate_, at);
  if (connectionMay && (!caller.user || accounts_.take(*caller.user, at))) {
    caller.refusedInARow = 0;
    return Verdict::Serve;
  }
  return ++caller.refusedInARow >= refusalsBeforeClose_ ? Verdict::Close : Verdict::Refuse;
}

bool Pacer::admitLogin(UserId user) { return accounts_.take(user, now()); }

Timestamp Pacer::now() const { return timestamp(clock_); }

}  // namespace server
