/*
 * Maps the environment's OS to one StoreBilling, with a storeless variant for every OS other than
 * Android and iOS.
 */
#include "game/services/store/store_billing.h"

#include "base/log.h"
#include "game/services/phone/phone.h"
#include "game/services/store/app_store_billing.h"
#include "game/services/store/play_billing.h"

namespace rozu {
namespace {

class DesktopBilling final : public StoreBilling {
 public:
  [[nodiscard]] protocol::Store store() const override { return protocol::Store::Google; }

  void launchPurchaseFlow(const std::string& sku, OnPurchased onPurchased) override {
    base::log("[IAB] there is no store to sell {}", sku);
    // Even without a store the request gets its reply, here error 1, so nobody is left waiting on
    // `onPurchased`.
    notify(onPurchased, failedPurchase(1));
  }
  void querying() override {}
};

}  // namespace

std::unique_ptr<StoreBilling> StoreBilling::forPlatform(const base::Agent& parent,
                                                        const ServiceEnvironment& environment) {
  if (environment.os == kivo::Os::Android) {
    // PlayBilling keeps references to the phone and the network, so both must outlive the returned
    // object.
    return std::make_unique<PlayBilling>(parent, environment.phone, environment.network);
  }
  if (environment.os == kivo::Os::Ios) {
    return std::make_unique<AppStoreBilling>(environment.phone.appStore(), environment.network);
  }
  return std::make_unique<DesktopBilling>();
}

}  // namespace rozu
