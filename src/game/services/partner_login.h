#pragma once

#include <utility>

#include "game/services/phone/phone.h"

namespace rozu {

/// Signing in with the publisher's own account.
class PartnerLogin {
 public:
  /// Only Android has a helper.
  explicit PartnerLogin(PartnerSdk* sdk) : sdk_(sdk) {}

  /// Always answers; without a helper at once, and with no token.
  void login(PartnerSdk::OnToken onToken) const {
    sdk_ != nullptr ? sdk_->VELMSDKLogin(std::move(onToken)) : onToken(std::nullopt);
  }

 private:
  PartnerSdk* sdk_;
};

}  // namespace rozu
