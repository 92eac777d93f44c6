#pragma once

#include <functional>
#include <optional>
#include <string>

namespace rozu {

class AnalyticsSdk;
class AppStoreSdk;
class BillingSdk;
class FacebookSdk;
class Fetcher;
class PaypalSdk;
class PushSdk;

/// The publisher's own sign-in, which players know as "VELM  ID".
class PartnerSdk {
 public:
  using OnToken = std::function<void(const std::optional<std::string>& token)>;

  virtual ~PartnerSdk() = default;

  /// Answers once; with nothing when the sign-in failed.
  virtual void VELMSDKLogin(OnToken onToken) = 0;
};

/// All that the services need of the phone they run on. Everything answers on the game's thread.
class Phone {
 public:
  virtual ~Phone() = default;

  /// Shows a short notice.
  virtual void makeText(const std::string& text) = 0;
  /// Shows a billing error.
  virtual void complain(const std::string& text) = 0;

  /// Google Play's billing: null until it is set up, and it may go away again.
  [[nodiscard]] virtual BillingSdk* getHelper() = 0;
  /// Whether that billing works on this device.
  [[nodiscard]] virtual bool canIab() const = 0;

  [[nodiscard]] virtual AppStoreSdk& appStore() = 0;
  [[nodiscard]] virtual PaypalSdk& paypal() = 0;
  [[nodiscard]] virtual FacebookSdk& facebook() = 0;
  /// Fetches the pictures whose addresses Facebook gives.
  [[nodiscard]] virtual Fetcher& pictureServer() = 0;
  [[nodiscard]] virtual AnalyticsSdk& gms() = 0;
  [[nodiscard]] virtual PushSdk& gcm() = 0;
  [[nodiscard]] virtual PartnerSdk& velmsdk() = 0;
};

}  // namespace rozu
