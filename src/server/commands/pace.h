#pragma once

#include <algorithm>
#include <cstddef>
#include <map>

#include "server/accounts/account.h"

namespace server {

/// How often a thing may be done: `burst` times at once, and once more every `interval` after that.
struct Rate {
  int burst = 0;
  Timestamp interval = 0;
};

/// The turns that are left of a Rate. It starts full.
class Bucket {
 public:
  /// Takes a turn, unless none is left.
  bool take(const Rate& rate, Timestamp now) {
    const Timestamp full = std::max(full_, now) + rate.interval;
    if (full - now > rate.burst * rate.interval) return false;
    full_ = full;
    return true;
  }

  /// Whether every turn has come back by `now`, so that a new bucket would be the same.
  [[nodiscard]] bool isFull(Timestamp now) const { return full_ <= now; }

 private:
  /// When every turn will have come back.
  Timestamp full_ = 0;
};

/// A Bucket for each key. Those that are full again are forgotten now and then, so a crowd of keys costs memory only
/// while it keeps asking.
template <class Key>
class Quota {
 public:
  Quota(int burst, Timestamp interval) : rate_{.burst = burst, .interval = interval} {}

  /// Counts one more for `key`, unless it has used up its turns.
  bool take(const Key& key, Timestamp now) {
    if (buckets_.size() >= forgetAt_) {
      std::erase_if(buckets_, [now](const auto& entry) { return entry.second.isFull(now); });
      forgetAt_ = std::max(kForgetAbove, 2 * buckets_.size());
    }
    return buckets_[key].take(rate_, now);
  }

 private:
  static constexpr std::size_t kForgetAbove = 1024;

  Rate rate_;
  std::map<Key, Bucket> buckets_;
  std::size_t forgetAt_ = kForgetAbove;
};

}  // namespace server
