#pragma once

#include <memory>
#include <string>

#include "game/services/environment.h"
#include "game/services/store/purchase_slot.h"
#include "protocol/store_products.h"

namespace rozu {

/// The platform's store. The server verifies and credits each purchase; the store keeps it until that is done.
class StoreBilling {
 public:
  /// Google Play on Android, the App Store on iOS, and on the desktop one that fails every purchase with 1.
  [[nodiscard]] static std::unique_ptr<StoreBilling> forPlatform(const base::Agent& parent,
                                                                 const ServiceEnvironment& environment);
  virtual ~StoreBilling() = default;

  /// Whose product ids it takes.
  [[nodiscard]] virtual protocol::Store store() const = 0;

  /// Buys one product. On success the caller adds the reply's amounts to the player's record.
  virtual void launchPurchaseFlow(const std::string& sku, OnPurchased onPurchased) = 0;
  /// Hands the purchases that were paid for but never credited to the server again. No caller is there to add what
  /// they bring, so the player's record is refreshed.
  virtual void querying() = 0;
};

}  // namespace rozu
