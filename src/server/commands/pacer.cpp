#include "server/commands/pacer.h"

namespace server {

Pacer::Pacer(const Limits& limits, const base::SteadyClock& clock)
    : rate_{.burst = limits.requestBurst, .interval = limits.requestInterval.count()},
      refusalsBeforeClose_(limits.refusalsBeforeClose),
      clock_(clock),
      accounts_(rate_.burst, rate_.interval, clock) {}

Pacer::Verdict Pacer::admit(Caller& caller, int cost) {
  const Timestamp at = paceTime(clock_);
  const bool connectionMay = caller.pace.take(rate_, at, cost);
  if (connectionMay && (!caller.user || accounts_.take(*caller.user, at, cost))) {
    caller.refusedInARow = 0;
    return Verdict::Serve;
  }
  return ++caller.refusedInARow >= refusalsBeforeClose_ ? Verdict::Close : Verdict::Refuse;
}

bool Pacer::admitLogin(UserId user) { return accounts_.take(user); }

}  // namespace server
