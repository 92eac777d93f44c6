#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/services/phone/store_sdk.h"
#include "game/services/sandbox/environment.h"

namespace rozu::sandbox {

/// The purchases that were paid for and not yet consumed or finished, in any store. They outlast the run.
[[nodiscard]] std::vector<Purchase> ownedPurchases(const kivo::Files& files);

/// What the three sandbox stores share: the dialog that confirms a purchase, and the record of what is owned.
class Till {
 public:
  using OnSold = std::function<void(const StoreFailure&, const Purchase&)>;
  static constexpr const char* kCancelled = "User canceled.";

  Till(const Environment& environment, base::Agent agent) : environment_(environment), agent_(std::move(agent)) {}

  /// Asks the player. Except from PayPal, the purchase is then owned, and stored as that before anybody hears of it.
  void sell(const std::string& sku, const std::string& payload, OnSold onSold);
  void forget(const std::string& purchaseToken);

  [[nodiscard]] std::vector<Purchase> owned() const { return ownedPurchases(environment_.files); }
  /// Runs `answer` as late as a store's server would.
  void later(std::function<void()> answer) const { agent_.setTimeout(kLatency, std::move(answer)); }

 private:
  [[nodiscard]] Purchase newPurchase(const std::string& sku, const std::string& payload) const;
  [[nodiscard]] bool save(const std::vector<Purchase>& purchases) const;

  const Environment& environment_;
  base::Agent agent_;
};

}  // namespace rozu::sandbox
