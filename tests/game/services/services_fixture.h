/*
 * Stands in for the phone in the service tests. Requests that a test must answer are kept in an
 * Asked queue, with a subject to check and a callback to call, so the test decides when the phone
 * replies; others are answered on the spot or only noted. ServicesTest joins this phone to the
 * network fixture, puts the services between them and plays the front end by passing questions to
 * player. Tests read the results from heard, player.shown and the fake's lists.
 */
#pragma once

#include <deque>

#include <fmt/format.h>

#include "game/services/analytics.h"
#include "game/services/phone/push_sdk.h"
#include "game/services/phone/store_sdk.h"
#include "game/services/services.h"
#include "game/update/http_client.h"
#include "support/network_fixture.h"

namespace rozu {

/// Calls that the phone has been asked to answer, oldest first.
template <class... Args>
struct Asked {
  void add(std::string subject, std::function<void(Args...)> callback) {
    subjects.push_back(std::move(subject));
    callbacks.push_back(std::move(callback));
  }
  void answer(Args... args) {
    ASSERT_FALSE(callbacks.empty());
    // Taken off the queue before it runs, because a callback may add the next request to this same
    // queue.
    const auto callback = std::move(callbacks.front());
    callbacks.pop_front();
    callback(args...);
  }

  /// Of every call so far.
  Lines subjects;
  // Those still unanswered; subjects keeps the answered ones too, so the two can differ in length.
  std::deque<std::function<void(Args...)>> callbacks;
};

// One object plays three stores. The two launchPurchaseFlow overloads come from the billing and
// PayPal interfaces and differ in their parameters.
struct FakeStores : BillingSdk, AppStoreSdk, PaypalSdk {
  void launchPurchaseFlow(const std::string& sku, const std::string& payload, OnPurchase done) override {
    purchases.add(sku + " " + payload, done);
  }
  void queryInventoryAsync(OnInventory done) override { inventories.add("", done); }
  void consumeAsync(const Purchase& bought, std::function<void()> done) override { consumed.add(bought.orderId, done); }

  // Kept so that a test can send transactions when it likes through report; purchase() itself does
  // nothing, and a later init() replaces the listener.
  void init(std::function<void(const Transaction&)> listener) override { report = listener; }
  bool canMakePayments() const override { return true; }
  void loadProducts(const Lines& skus, std::function<void(const StoreFailure&)> done) override {
    loaded = skus;
    done(std::nullopt);
  }
  void purchase(const std::string&) override {}
  void finishTransaction(const Transaction& transaction) override { finished.push_back(transaction.receipt); }

  void launchPurchaseFlow(const std::string& price, const std::string& currency, const std::string& sku,
                          OnPayment done) override {
    payments.add(price + " " + currency + " " + sku, done);
  }

  Asked<const StoreFailure&, const std::optional<Purchase>&> purchases;
  Asked<const StoreFailure&, const std::vector<Purchase>&> inventories;
  Asked<> consumed;
  Asked<const StoreFailure&, const std::string&> payments;
  std::function<void(const Transaction&)> report;
  Lines loaded;
  Lines finished;
};

struct FakeFacebook : FacebookSdk {
  std::optional<FacebookState> state() const override { return now; }
  std::string accessToken() const override { return now == FacebookState::Opened ? "token" : ""; }
  std::string applicationId() const override { return "app"; }
  // Goes no further than Opening; the test finishes the login with change().
  void openForRead() override { change(FacebookState::Opening); }
  void openActiveSession() override { change(FacebookState::Opening); }
  void closeAndClearTokenInformation() override { change(FacebookState::Closed); }
  void request(const GraphRequest& request, OnGraph done) override {
    parameters.push_back(request.params);
    graph.add(request.path, done);
  }
  void webShareDialog(const Story& story, std::function<void(const FeedOutcome&)> done) override {
    feed.add(story.name, done);
  }
  void sendInvite(const std::string& text) override { invitations.push_back(text); }

  void change(FacebookState state) {
    // Stored first, so that a listener which asks for the state or the token sees the new one.
    now = state;
    stateChanged(state);
  }

  std::optional<FacebookState> now = FacebookState::Opened;
  Asked<const std::optional<std::string>&> graph;
  std::vector<std::map<std::string, std::string>> parameters;
  Asked<const FeedOutcome&> feed;
  Lines invitations;
};

/// A phone that answers only when its test tells it to.
struct FakePhone : Phone, AnalyticsSdk, PushSdk, PartnerSdk, Fetcher {
  void makeText(const std::string&) override {}
  void complain(const std::string& text) override { complaints.push_back(text); }
  BillingSdk* getHelper() override { return hasHelper ? &stores : nullptr; }
  bool canIab() const override { return billingWorks; }
  AppStoreSdk& appStore() override { return stores; }
  PaypalSdk& paypal() override { return stores; }
  FacebookSdk& facebook() override { return session; }
  Fetcher& pictureServer() override { return *this; }
  AnalyticsSdk& gms() override { return *this; }
  PushSdk& gcm() override { return *this; }
  PartnerSdk& velmsdk() override { return *this; }

  // Leaves out the first argument, so the reports show only the texts, joined with a bar.
  void report(std::string_view, const std::vector<std::string_view>& texts) override {
    reports.push_back(fmt::format("{}", fmt::join(texts, "|")));
  }
  std::optional<std::string> campaignSource() const override { return std::nullopt; }

  void registerDevice(OnRegistered done) override { registrations.add("", done); }
  std::optional<std::string> getRegistrationId() const override { return std::nullopt; }
  // Gives an action once; the next call finds none.
  std::optional<std::string> getFutureActionJson() override { return std::exchange(launchAction, std::nullopt); }
  void postAlarmNotification(const std::string& json) override { alarms.push_back(json); }
  void deleteAlarm(const std::string&) override {}

  void VELMSDKLogin(OnToken done) override { done("partner"); }
  void get(std::string url, std::function<void(Fetched)> done) override { downloads.add(url, done); }

  bool hasHelper = true;
  bool billingWorks = true;
  FakeStores stores;
  FakeFacebook session;
  Asked<const std::optional<std::string>&, const std::string&> registrations;
  Asked<Fetched> downloads;
  std::optional<std::string> launchAction;
  Lines complaints;
  Lines reports;
  Lines alarms;
};

/// The services of a signed-in player "u1", between a scripted server and a fake phone.
class ServicesTest : public NetworkTest, public ServiceFrontEnd {
 protected:
  ServicesTest() {
    // The services must exist before the login, or they would miss it; the recorder test expects
    // its report.
    runOn(kivo::Os::Android);
    logIn();
  }

  // Destroys the old services and builds new ones around the same phone, network and files, as a
  // restart would. References into the old ones become invalid, and requests already queued at the
  // phone stay there.
  void runOn(kivo::Os os) {
    services.emplace(scheduler.root(), ServiceEnvironment{os, "de-DE", files, clock, debugcfg, configs, network,
                                                          analytics, phone, *this});
  }

  /// A callback that writes `name` and the error that it is given first into `heard`.
  auto outcome(std::string name) {
    return [this, name](const std::optional<protocol::Error>& error, const auto&...) {
      heard.push_back(name + ":" + (error ? error->text() : ""));
    };
  }

  void showCannotBind(Action ok, Action cancel) override { player.ask("cannot bind", ok, cancel); }
  void fbLoginError() override { player.shown.emplace_back("login error"); }
  void loadLocale() override { player.shown.emplace_back("locale"); }
  void loadRelink() override { player.loadRelink(); }
  base::Agent screenAgent() const override { return scheduler.root(); }

  base::SteppedClock clock;
  FakePhone phone;
  Analytics analytics{&phone};
  // Last, so that it is destroyed before the clock, phone and analytics that it was given.
  std::optional<Services> services;
};

}  // namespace rozu
