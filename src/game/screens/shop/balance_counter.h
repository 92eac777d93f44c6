#pragma once

#include <cstdint>

#include "base/signal.h"
#include "protocol/config/goods.h"

namespace rozu {

class ShopWindow;

/// The chips (`txt_money`) or the gems (`txt_cny`) in a window's header, counting to each new balance.
class BalanceCounter {
 public:
  BalanceCounter(const ShopWindow& window, protocol::Currency currency);
  BalanceCounter(const BalanceCounter&) = delete;
  BalanceCounter& operator=(const BalanceCounter&) = delete;

 private:
  void follow();
  void write(std::int64_t amount);

  const ShopWindow& window_;
  bool chips_;
  /// Kept apart from `userinfoRecord`, which a top bar under the window may bring up to date first.
  std::int64_t shown_ = 0;
  base::ScopedConnection counting_;
};

}  // namespace rozu
