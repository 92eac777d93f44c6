/*
 * Follows purchases from the store through the server's credit to the closing of the order, on
 * Android billing, the App Store and PayPal. buy() or restore() starts a flow, the test answers
 * for the store, and settle() delivers the server's reply, after which the order is consumed,
 * finished or left open. On Android an open order can come back through a restore, so some tests
 * follow one order along both paths.
 */
#include "services_fixture.h"

namespace rozu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The payload names the buyer, who must be the signed-in player u1 for the purchase to be
// accepted.
Purchase bought(std::string order, std::string sku = "google.chip.2", std::string payload = R"({"uid":"u1"})") {
  return {.orderId = order, .packageName = "game", .productId = sku, .developerPayload = payload, .purchaseToken = "t"};
}

struct StoreTest : ServicesTest {
  void buy(std::string name, const std::string& sku = "google.chip.2") {
    services->billing.launchPurchaseFlow(sku, note(std::move(name)));
  }
  void restore(const std::vector<Purchase>& owned) {
    services->billing.querying();
    stores.inventories.answer(std::nullopt, owned);
    settle();
  }

  // Belongs to the phone and not to the services, so it stays valid across runOn().
  FakeStores& stores = phone.stores;
};

TEST_F(StoreTest, APurchaseIsConsumedOnlyWhenTheServerHasCreditedIt) {
  // Reply 1 counts as credited earlier: the order is consumed though the caller hears 1. With 103
  // it stays unconsumed and a restore begins.
  for (const auto& [order, reply] : {std::pair{"a", R"("gold":5)"}, {"b", R"("err":1)"}, {"c", R"("err":103)"}}) {
    server.answers["recharge.google"] = reply;
    buy(order);
    stores.purchases.answer(std::nullopt, bought(order));
    settle();
    if (!stores.consumed.callbacks.empty()) stores.consumed.answer();
  }
  stores.inventories.answer(std::nullopt, {});
  EXPECT_THAT(heard, ElementsAre("a:", "b:1", "c:103"));
  EXPECT_EQ(stores.purchases.subjects.front(), R"(google.chip.2 {"uid":"u1"})");
  EXPECT_THAT(stores.consumed.subjects, ElementsAre("a", "b"));
  EXPECT_EQ(stores.inventories.subjects.size(), 1) << "the refusal starts a restore";
}

TEST_F(StoreTest, ARefusedPurchaseThatTheRestoreCreditsIsReportedAsBought) {
  struct Case {
    const char* restored;
    bool inInventory;
    const char* heard;
    int refreshes;
  };
  // After a first refusal the restore decides. Credited now and credited earlier both count as
  // success, and only the latter fetches the record anew; a second refusal or an empty inventory
  // passes on the 500.
  for (const Case& row : {Case{R"("gold":5)", true, "credited:", 0}, Case{R"("err":1)", true, "credited:", 1},
                          Case{R"("err":500)", true, "credited:500", 0}, Case{"", false, "credited:500", 0}}) {
    heard.clear();
    server.answers["recharge.google"] = R"("err":500)";
    buy("credited");
    stores.purchases.answer(std::nullopt, bought("a"));
    settle();
    EXPECT_THAT(heard, IsEmpty()) << row.restored << ": the restore has not answered yet";

    const int refreshes = server.count("user.get_info");
    server.answers["recharge.google"] = row.restored;
    stores.inventories.answer(std::nullopt, row.inInventory ? std::vector{bought("a")} : std::vector<Purchase>{});
    settle();
    EXPECT_THAT(heard, ElementsAre(row.heard)) << row.restored;
    EXPECT_EQ(server.count("user.get_info") - refreshes, row.refreshes) << row.restored;
    if (!stores.consumed.callbacks.empty()) stores.consumed.answer();
  }
}

TEST_F(StoreTest, ARestoreAnsweredAlreadyCreditedRefreshesTheRecordInBothStores) {
  server.answers["recharge.google"] = R"("err":1)";
  int refreshes = server.count("user.get_info");
  restore({bought("A")});
  EXPECT_EQ(server.count("user.get_info"), refreshes + 1);

  runOn(kivo::Os::Ios);
  buy("gems", "appstore.cny.5");
  refreshes = server.count("user.get_info");
  stores.report({Transaction::State::Purchased, "appstore.chip.2", "old"});
  settle();
  EXPECT_EQ(server.count("user.get_info"), refreshes + 1);
}

TEST_F(StoreTest, EveryFailureBeforeTheServerAnswersItsOwnCaller) {
  buy("first");
  buy("second");
  // Comes from the displaced first purchase and must not answer the second.
  stores.purchases.answer("late", std::nullopt);
  stores.purchases.answer("User canceled.", std::nullopt);
  buy("foreign");
  stores.purchases.answer(std::nullopt, bought("a", "google.chip.2", R"({"uid":"u2"})"));
  buy("gone");
  // The helper is lost between the purchase and its answer, which is heard differently from having
  // none at the start.
  phone.hasHelper = false;
  stores.purchases.answer(std::nullopt, bought("b"));
  buy("none");
  phone.hasHelper = true;
  phone.billingWorks = false;
  buy("unable");
  runOn(kivo::Os::Win32);
  buy("desktop");
  settle();
  EXPECT_THAT(heard, ElementsAre("first:displaced", "second:User canceled.", "foreign:VerifyFail", "gone:HelperIsNil",
                                 "none:nil", "unable:cannotBill", "desktop:1"));
  EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(StoreTest, ARestoreConsumesNewestFirstAndSurvivesLosingTheHelper) {
  server.answers["recharge.google"] = "";
  restore(
      {bought("A"), bought("B"), bought("X", "google.cny.2", "junk"), bought("Y", "other"), bought("C"), bought("D")});
  // A is consumed first; the rest wait and the newest goes next, D and then C. The helper is gone
  // when C is done, so B needs a second restore. X and Y are not sent to the server, which makes 4
  // + 1 = 5 requests.
  stores.consumed.answer();
  stores.consumed.answer();
  phone.hasHelper = false;
  stores.consumed.answer();
  phone.hasHelper = true;
  restore({bought("B")});
  EXPECT_THAT(stores.consumed.subjects, ElementsAre("A", "D", "C", "B"));
  EXPECT_EQ(server.count("recharge.google"), 5);
}

TEST_F(StoreTest, RefusalsOfOneInventoryAskAgainOnceAfterAMinute) {
  server.answers["recharge.google"] = R"("err":500)";
  restore({bought("A"), bought("B")});
  // Two refusals share one timer: there is still one query after 59 seconds and a second by 61.
  run(59);
  EXPECT_EQ(stores.inventories.subjects.size(), 1);
  run(2);
  EXPECT_EQ(stores.inventories.subjects.size(), 2);

  stores.inventories.answer("offline", {});
  EXPECT_THAT(phone.complaints, ElementsAre("Failed to query inventory: offline"));
}

TEST_F(StoreTest, OnIosOnlyThePendingProductAnswers) {
  using enum Transaction::State;
  runOn(kivo::Os::Ios);
  server.answers["recharge.google"] = "";
  buy("gems", "appstore.cny.5");
  EXPECT_EQ(stores.loaded.size(), 13);
  stores.report({Purchased, "appstore.chip.2", "old"});
  stores.report({Purchasing, "appstore.cny.5", ""});
  settle();
  EXPECT_THAT(heard, IsEmpty());

  server.answers["recharge.google"] = R"("err":500)";
  // Refused and so not finished; only old and unpaid are closed at the store.
  stores.report({Purchased, "appstore.cny.5", "refused"});
  settle();
  buy("again", "appstore.cny.5");
  stores.report({Failed, "appstore.cny.5", "unpaid"});
  EXPECT_THAT(heard, ElementsAre("gems:500", "again:failed"));
  EXPECT_THAT(stores.finished, ElementsAre("old", "unpaid"));
}

TEST_F(StoreTest, PaypalRetriesEverMoreSeldomUntilThePaymentIsCredited) {
  const auto product = protocol::findProduct("paypal.cny.50").value();
  services->paypal.launchPurchaseFlow(product, note("cancelled"));
  stores.payments.answer("no", "");
  server.answers["recharge.paypal"] = R"("err":500)";
  services->paypal.launchPurchaseFlow(product, note("paid"));
  stores.payments.answer(std::nullopt, "PAY-1");
  EXPECT_EQ(stores.payments.subjects.back(), "49.99 USD paypal.cny.50");

  std::vector<int> seconds;
  for (int second = 0; second < 300; ++second) {
    // Takes effect at the try of second 138, whose reply 1 ends the retries and answers the
    // caller.
    if (second == 100) server.answers["recharge.paypal"] = R"("err":1)";
    run(1);
    // Writes the current second for each new request, so the list holds the times of the tries;
    // the gaps grow from 1 to 3, 11 and 123 seconds.
    seconds.resize(static_cast<std::size_t>(server.count("recharge.paypal")), second);
  }
  EXPECT_THAT(seconds, ElementsAre(0, 1, 4, 15, 138));
  EXPECT_EQ(server.last("recharge.paypal")["id"].text(), "PAY-1");
  EXPECT_THAT(heard, ElementsAre("cancelled:no", "paid:1"));
}

}  // namespace
}  // namespace rozu
