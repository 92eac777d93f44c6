/*
 * Keeps for each address the time at which its allowance is whole again; a granted use moves that
 * one interval later, a refused one leaves it.
 */
#include "server/accounts/address_quota.h"

#include <algorithm>

namespace server {

bool AddressQuota::take(const std::string& address, Timestamp now) {
  if (whole_.size() >= forgetAt_) {
    std::erase_if(whole_, [now](const auto& entry) { return entry.second <= now; });
    forgetAt_ = std::max(kForgetAbove, 2 * whole_.size());
  }
  const auto found = whole_.find(address);
  const Timestamp whole = std::max(found == whole_.end() ? now : found->second, now) + interval_;
  // With a burst of 3 and an interval of 10, three uses at time 0 reach 30; a fourth would reach
  // 40 and is refused.
  if (whole - now > burst_ * interval_) return false;
  whole_.insert_or_assign(address, whole);
  return true;
}

}  // namespace server
