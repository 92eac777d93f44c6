#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/fields.h"

namespace rozu {

/// Why a store could not do something, in its own words; nothing on success.
using StoreFailure = std::optional<std::string>;

/// A Google Play purchase. It stays owned until it is consumed.
struct Purchase {
  std::string orderId;
  std::string packageName;
  std::string productId;
  std::string developerPayload;
  std::string purchaseToken;
  PROTOCOL_FIELDS(orderId, packageName, productId, developerPayload, purchaseToken);
};

/// Google Play's billing helper. Every listener is called once, on a later frame.
class BillingSdk {
 public:
  using OnPurchase = std::function<void(const StoreFailure&, const std::optional<Purchase>&)>;
  using OnInventory = std::function<void(const StoreFailure&, const std::vector<Purchase>& owned)>;

  virtual ~BillingSdk() = default;

  virtual void launchPurchaseFlow(const std::string& sku, const std::string& payload, OnPurchase onFinished) = 0;
  virtual void queryInventoryAsync(OnInventory onFinished) = 0;
  /// Only one may run at a time.
  virtual void consumeAsync(const Purchase& purchase, std::function<void()> onFinished) = 0;
};

/// An App Store purchase. One that is not finished is reported again in the next run.
struct Transaction {
  enum class State { Purchasing, Purchased, Failed, Cancelled };

  State state = State::Purchasing;
  std::string productId;
  std::string receipt;
};

/// The App Store.
class AppStoreSdk {
 public:
  virtual ~AppStoreSdk() = default;

  /// From a later frame on, `onTransaction` hears of every transaction, the unfinished ones of earlier runs first.
  virtual void init(std::function<void(const Transaction&)> onTransaction) = 0;
  [[nodiscard]] virtual bool canMakePayments() const = 0;
  virtual void loadProducts(const std::vector<std::string>& skus, std::function<void(const StoreFailure&)> done) = 0;
  /// Of a product that has been loaded.
  virtual void purchase(const std::string& sku) = 0;
  virtual void finishTransaction(const Transaction& transaction) = 0;
};

/// PayPal's payment screens.
class PaypalSdk {
 public:
  using OnPayment = std::function<void(const StoreFailure&, const std::string& paymentId)>;

  virtual ~PaypalSdk() = default;

  /// Answers once, on a later frame.
  virtual void launchPurchaseFlow(const std::string& price, const std::string& currency, const std::string& sku,
                                  OnPayment onFinished) = 0;
};

}  // namespace rozu
