#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>

#include "base/wall_clock.h"
#include "server/accounts/account.h"

namespace server {

/// How often a thing may be done: `burst` times at once, and once more every `interval` after that.
struct Rate {
  int burst = 0;
  Timestamp interval = 0;
};

/// Milliseconds on the steady clock, on which every pace is counted: a change of the date moves no bucket.
[[nodiscard]] inline Timestamp paceTime(const base::SteadyClock& clock) {
  return std::llround(clock.elapsed() * kMillisPerSecond);
}

/// The turns that are left of a Rate. It starts full.
class Bucket {
 public:
  /// Takes `turns` turns, unless fewer are left. One that costs more than the whole burst costs the whole burst.
  bool take(const Rate& rate, Timestamp now, int turns = 1) {
    const Timestamp full = std::max(full_, now) + std::clamp(turns, 1, std::max(rate.burst, 1)) * rate.interval;
    if (full - now > rate.burst * rate.interval) return false;
    full_ = full;
    return true;
  }

  /// Takes `turns` more, however few are left: what was found to have been spent. The bucket may go into debt, and
  /// then takes nothing more until its turns have come back.
  void charge(const Rate& rate, Timestamp now, std::int64_t turns) {
    if (turns > 0) full_ = std::max(full_, now) + turns * rate.interval;
  }

  /// Whether every turn has come back by `now`, so that a new bucket would be the same.
  [[nodiscard]] bool isFull(Timestamp now) const { return full_ <= now; }

 private:
  /// When every turn will have come back.
  Timestamp full_ = 0;
};

/// A Bucket for each key, on the steady clock. Those that are full again are forgotten now and then, so a crowd of
/// keys costs memory only while it keeps asking.
template <class Key>
class Quota {
 public:
  Quota(int burst, Timestamp interval, const base::SteadyClock& clock)
      : rate_{.burst = burst, .interval = interval}, clock_(clock) {}

  /// Counts `turns` more for `key`, unless it has used up its turns.
  bool take(const Key& key, int turns = 1) { return take(key, paceTime(clock_), turns); }

  /// The same at `now`, a reading of paceTime that the caller has already taken.
  bool take(const Key& key, Timestamp now, int turns) {
    if (buckets_.size() >= forgetAt_) {
      std::erase_if(buckets_, [now](const auto& entry) { return entry.second.isFull(now); });
      forgetAt_ = std::max(kForgetAbove, 2 * buckets_.size());
    }
    return buckets_[key].take(rate_, now, turns);
  }

  /// Takes `turns` more for `key` at `now`, however few are left (see Bucket::charge).
  void charge(const Key& key, Timestamp now, std::int64_t turns) { buckets_[key].charge(rate_, now, turns); }

 private:
  static constexpr std::size_t kForgetAbove = 1024;

  Rate rate_;
  const base::SteadyClock& clock_;
  std::map<Key, Bucket> buckets_;
  std::size_t forgetAt_ = kForgetAbove;
};

}  // namespace server
