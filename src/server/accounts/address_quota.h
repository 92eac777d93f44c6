#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "server/accounts/account.h"

namespace server {

/// Lets each address do a thing `burst` times at once, and once more every `interval` after that.
class AddressQuota {
 public:
  AddressQuota(int burst, Timestamp interval) : burst_(burst), interval_(interval) {}

  /// Counts one more from `address`, unless it has used up its quota.
  bool take(const std::string& address, Timestamp now);

 private:
  int burst_;
  Timestamp interval_;
  /// When each address will have its whole quota back. Those that have it are forgotten now and then.
  std::map<std::string, Timestamp> whole_;
  std::size_t forgetAt_ = kForgetAbove;

  static constexpr std::size_t kForgetAbove = 1024;
};

}  // namespace server
