/*
 * Gathers the sandbox's services behind the one phone interface that the game talks to. The three
 * stores share one till, so they read and change the same record of purchases, and the Facebook
 * session shares its graph server with the picture downloads. Analytics and the partner login have
 * no object of their own: the phone implements them itself and hands out a reference to itself.
 */
#pragma once

#include "game/services/analytics.h"
#include "game/services/phone/phone.h"
#include "game/services/sandbox/facebook_session.h"
#include "game/services/sandbox/notifications.h"
#include "game/services/sandbox/stores.h"

namespace rozu::sandbox {

/// The whole stand-in phone.
class SandboxPhone final : public Phone, private AnalyticsSdk, private PartnerSdk {
 public:
  /// Runs on a child of `parent`, which should outlive every screen.
  SandboxPhone(const base::Agent& parent, const Environment& environment)
      : environment_(environment), agent_(parent.child()) {}

  void makeText(const std::string& text) override { environment_.nativeViews.makeText(text); }
  void complain(const std::string& text) override { makeText("Error: " + text); }

  [[nodiscard]] BillingSdk* getHelper() override { return &playStore_; }
  [[nodiscard]] bool canIab() const override { return true; }

  [[nodiscard]] AppStoreSdk& appStore() override { return appStore_; }
  [[nodiscard]] PaypalSdk& paypal() override { return paypal_; }
  [[nodiscard]] FacebookSdk& facebook() override { return facebook_; }
  [[nodiscard]] Fetcher& pictureServer() override { return graph_; }
  [[nodiscard]] AnalyticsSdk& gms() override { return *this; }
  [[nodiscard]] PushSdk& gcm() override { return notifications_; }
  [[nodiscard]] PartnerSdk& velmsdk() override { return *this; }

 private:
  // Reached through gms(); the operation becomes the kind of the journal line.
  void report(std::string_view operation, const std::vector<std::string_view>& texts) override {
    analytics_.add(operation, texts);
  }
  [[nodiscard]] std::optional<std::string> campaignSource() const override { return "sandbox"; }
  /// Fails, as no server takes a partner's token.
  void VELMSDKLogin(OnToken onToken) override;

  // A copy, unlike the references that the till and the journals keep to it. It and the agent come
  // before the members built from them, so they are constructed first and destroyed last; moving
  // them down would hand out references to unbuilt objects.
  Environment environment_;
  base::ScopedAgent agent_;

  // Must stay above the three stores, which are given a reference to it.
  Till till_{environment_, agent_};
  PlayStore playStore_{till_};
  AppStore appStore_{till_};
  PaypalCheckout paypal_{till_};

  GraphServer graph_{environment_, agent_};
  FacebookSession facebook_{environment_, agent_, graph_};

  Notifications notifications_{environment_, agent_};
  Journal analytics_{environment_, kAnalyticsLogUri};
};

}  // namespace rozu::sandbox
