/*
 * Charges a request in two steps: a price before it is served, and the measured work afterwards.
 * `admit` takes the price from the connection, account and address buckets, and `serve` runs the
 * request and charges the rest. Addresses are counted in units of work, the other two in turns.
 */
#include "server/commands/pacer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace server {
namespace {

/// Nanoseconds on the steady clock, on which the addresses' work is paced.
Timestamp nanoseconds(const base::SteadyClock& clock) { return std::llround(clock.elapsed() * 1e9); }

}  // namespace

// An address regains a unit every interval divided by its allowance: 1000 units over one second
// make 1,000,000 ns a unit.
Pacer::Pacer(const Limits& limits, const base::SteadyClock& clock, Database& database)
    : rate_{.burst = limits.requestBurst, .interval = limits.requestInterval.count()},
      refusalsBeforeClose_(limits.refusalsBeforeClose),
      workPerTurn_(std::max<std::int64_t>(limits.workPerTurn, 1)),
      mostWork_(limits.mostTurnsOfARequest * workPerTurn_),
      clock_(clock),
      database_(database),
      accounts_(rate_.burst, rate_.interval, clock),
      addresses_(static_cast<int>(std::clamp<std::int64_t>(limits.addressWork, 1, 1'000'000'000)),
                 std::max<Timestamp>(1, std::chrono::nanoseconds(limits.addressWorkInterval).count() /
                                            std::max<std::int64_t>(limits.addressWork, 1)),
                 clock) {}

Pacer::Verdict Pacer::admit(Caller& caller, int cost) {
  const Timestamp at = paceTime(clock_);
  const bool connectionMay = caller.pace.take(rate_, at, cost);
  // A refusal leaves the later buckets untouched, but turns already taken from the earlier ones
  // are not given back.
  if (connectionMay && (!caller.user || accounts_.take(*caller.user, at, cost)) &&
      addresses_.take(caller.address, nanoseconds(clock_), 1)) {
    caller.refusedInARow = 0;
    return Verdict::Serve;
  }
  // With a limit of 3, two refusals in a row are answered and the third closes.
  return ++caller.refusedInARow >= refusalsBeforeClose_ ? Verdict::Close : Verdict::Refuse;
}

void Pacer::serve(Caller& caller, int cost, const std::function<void()>& serve) {
  const Work before = database_.work();
  {
    const Database::WorkLimit limit = database_.limitWork(mostWork_);
    serve();
  }
  const std::int64_t work = (database_.work() - before).total();
  addresses_.charge(caller.address, nanoseconds(clock_), work);
  // Rounded up: at 100 a turn, work of 250 makes 3 turns, so a cost of 1 leaves 2 to charge.
  const std::int64_t beyond = (work + workPerTurn_ - 1) / workPerTurn_ - cost;
  if (beyond <= 0) return;
  const Timestamp at = paceTime(clock_);
  caller.pace.charge(rate_, at, beyond);
  if (caller.user) accounts_.charge(*caller.user, at, beyond);
}

bool Pacer::admitLogin(UserId user) { return accounts_.take(user); }

}  // namespace server
