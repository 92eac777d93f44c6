/*
 * Tests, through scripted clients, how the game server handles store purchases, Facebook profiles,
 * friends' records, share awards and push messages. Each test sends typed requests and checks
 * either the answer or the error code, then often reads the account back to see that a refused
 * request changed nothing. Receipts and tokens come from the sandbox helpers, and one test runs
 * servers with the sandbox off to show that these credentials then fail. Order matters within a
 * test, since later requests rely on what earlier ones credited or bound.
 */
#include <gtest/gtest.h>

#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sns.h"
#include "protocol/sandbox.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using sandbox::receiptFor;
using sandbox::tokenFor;
using support::ScriptedClient;

// The order id is the same in every purchase, so only the product and the token tell two of them
// apart. The receipt field stays unset.
RechargeGoogle playPurchase(const std::string& sku, const std::string& token) {
  return {.productId = sku, .orderId = "1", .packageName = "game", .purchaseToken = token};
}

// GoogleTest builds a new fixture for each test, so accounts, bindings and spent receipts do not
// carry over, and player numbers start again at 1001.
struct PlatformTest : testing::Test, support::SteppedServers {};

TEST_F(PlatformTest, APurchaseIsCreditedOnceWhoeverSendsItAndWhenever) {
  ScriptedClient& buyer = player([](Account& account) { account.rmb = 0; });
  const auto purchase = playPurchase("google.cny.100", receiptFor("google.cny.100", "1"));
  EXPECT_EQ(buyer.call(purchase).rmb, 6000);
  EXPECT_EQ(buyer.errOf(purchase), kAlreadyCredited);
  EXPECT_EQ(buyer.call(UserGetInfo{}).rmb, 6000);

  // Another player sends the same purchase after the restart, so the record of spent receipts must
  // outlive the process and hold across accounts.
  restart();
  EXPECT_EQ(player().errOf(purchase), kAlreadyCredited);
}

TEST_F(PlatformTest, AReceiptCountsOnlyForItsProductStoreAndBuyer) {
  ScriptedClient& buyer = player();
  const std::string paypal = receiptFor("paypal.chip.2", "1");
  // Run together, "google.chip.10" and "0" spell the product claimed, so a check on the joined
  // text alone could mistake one for the other.
  EXPECT_EQ(buyer.errOf(playPurchase("google.chip.100", receiptFor("google.chip.10", "0"))), kBadCredential);
  EXPECT_EQ(buyer.errOf(playPurchase("google.chip.3", receiptFor("google.chip.3", "1"))), kBadArguments);
  EXPECT_EQ(buyer.errOf(playPurchase("paypal.chip.2", paypal)), kBadArguments);
  EXPECT_EQ(buyer.errOf(RechargeGoogle{.productId = "google.chip.2"}), kBadCredential);
  EXPECT_EQ(player().errOf(RechargePaypal{buyer.login.uid, "paypal.chip.2", paypal}), kBadArguments);
  // The same receipt was refused twice above, in the wrong store and from another player. That it
  // still pays here shows that a refusal does not use it up.
  EXPECT_EQ(buyer.call(RechargePaypal{buyer.login.uid, "paypal.chip.2", paypal}).gold, 1800);
}

TEST(WithoutSandbox, ReceiptsAndTokensAreRefusedAndThereAreNoStockFriends) {
  support::SteppedServers servers(/*sandbox=*/false);
  ScriptedClient& client = servers.player();
  const auto receipt = [](const char* sku) { return receiptFor(sku, "1"); };
  EXPECT_EQ(client.errOf(playPurchase("google.chip.2", receipt("google.chip.2"))), kBadCredential);
  EXPECT_EQ(client.errOf(RechargeGoogle{.productId = "appstore.chip.2", .receipt = receipt("appstore.chip.2")}),
            kBadCredential);
  EXPECT_EQ(client.errOf(RechargePaypal{client.login.uid, "paypal.chip.2", receipt("paypal.chip.2")}), kBadCredential);
  EXPECT_EQ(client.errOf(UserBindFB{tokenFor("101")}), kBadCredential);
  EXPECT_EQ(client.errOf(UserLoginFB{tokenFor("101")}), kBadCredential);
  EXPECT_EQ(client.errOf(UserGetFBUserInfo{"201"}), kNoSuchUser);
}

TEST_F(PlatformTest, BindingKeepsTheAccountAndTiesOneProfileToIt) {
  ScriptedClient& guest = player();
  EXPECT_EQ(guest.errOf(UserFBId{guest.login.uid}), kNoSuchUser);
  EXPECT_EQ(guest.errOf(UserGetFBUserInfo{""}), kNoSuchUser);
  EXPECT_EQ(guest.call(UserBindFB{tokenFor("101")}).uid, guest.login.uid);
  // Binding the same profile again is no error, so a client may repeat the request.
  EXPECT_EQ(guest.errOf(UserBindFB{tokenFor("101")}), 0);
  EXPECT_EQ(guest.call(UserFBId{guest.login.uid}).fbid, "101");
  EXPECT_EQ(guest.errOf(UserIsLive{guest.login.authid}), 0);
  EXPECT_EQ(guest.errOf(UserIsLive{"guess"}), kBadCredential);

  // Neither side of a binding can be taken twice: this account already has 101, and the next
  // player cannot have 101 as well.
  EXPECT_EQ(guest.errOf(UserBindFB{tokenFor("102")}), kNotDue);
  EXPECT_EQ(player().errOf(UserBindFB{tokenFor("101")}), kNotDue);
  EXPECT_EQ(connect().errOf(UserBindFB{tokenFor("102")}), kNotLoggedIn);
  EXPECT_EQ(connect().errOf(UserLoginFB{tokenFor("201")}), kBadCredential) << "nobody plays as a stock friend";

  EXPECT_EQ(connect().call(UserLoginFB{tokenFor("101")}).uid, guest.login.uid);
  ScriptedClient& newcomer = connect();
  // A new account here also proves that the refused attempts to bind 102 left it tied to nobody.
  EXPECT_NE(newcomer.call(UserLoginFB{tokenFor("102")}).uid, guest.login.uid);
  EXPECT_EQ(newcomer.call(UserGetInfo{}).storedName(), "Mia Chen");
}

TEST_F(PlatformTest, StockFriendsHaveAScoreEveryWeek) {
  ScriptedClient& client = player();
  EXPECT_EQ(client.login.uid, "1001") << "they take no player's number";
  // Thirty days span more than four weeks, so a score kept for one week only would be gone.
  clock.advance(30 * 86400);
  EXPECT_EQ(player().call(UserGetFBUserInfo{"201"}).weeklyScore().curscore, 18400);
  EXPECT_EQ(player().errOf(UserGetFBUserInfo{"206"}), kNoSuchUser);
}

TEST_F(PlatformTest, FriendsRecordsComeByThePageLeavingOutThoseWithoutAnAccount) {
  ScriptedClient& ann = player();
  const ScriptedClient& bob = player();
  // Of six ids three are found: bob and ann in the order asked, then 201, as user ids come before
  // Facebook ids.
  const auto page = ann.call(UserGetFriendsInfo{{bob.login.uid, "99999", "x", ann.login.uid}, {"201", "206"}});
  std::vector<std::string> found;
  for (const PlayerRecord& record : page.data) found.push_back(record._id);
  EXPECT_EQ(found.size(), 3U);
  EXPECT_EQ(found.at(0), bob.login.uid);
  EXPECT_EQ(found.at(1), ann.login.uid);
  EXPECT_EQ(page.data.at(2).facebookId(), "201");
  EXPECT_EQ(page.data.at(2).weeklyScore().curscore, 18400);

  UserGetFriendsInfo tooMany;
  // A full page of one repeated id is allowed and yields a single record.
  tooMany.userids.assign(kRecordsPage, bob.login.uid);
  EXPECT_EQ(ann.call(tooMany).data.size(), 1U);
  // One more id passes the limit, which counts both lists together and counts repeats before they
  // are merged.
  tooMany.fbids.emplace_back("201");
  EXPECT_EQ(ann.errOf(tooMany), kBadArguments);
}

TEST_F(PlatformTest, ShareAwardsComeInOrderAndOnceToAnAccountBoundToFacebook) {
  for (const std::string facebookId : {"7", ""}) {
    ScriptedClient& client = player([&](Account& account) {
      account.gold = 0;
      account.facebookId = facebookId;
    });
    std::vector<int> granted;
    // For the bound account 0 is refused, 2 comes too early, 1 is granted once, then 2 and 3
    // follow, and 4 is refused.
    for (const int number : {0, 2, 1, 1, 2, 3, 4}) {
      if (client.errOf(GiftFBShareAward{number}) == 0) granted.push_back(number);
    }
    const bool bound = !facebookId.empty();
    EXPECT_EQ(granted, bound ? (std::vector{1, 2, 3}) : std::vector<int>{});
    EXPECT_EQ(client.call(UserGetInfo{}).gold, bound ? 400 : 0) << "as much as the game adds";
  }
}

TEST_F(PlatformTest, APushMessageGoesOnlyToABoundDevice) {
  ScriptedClient& sender = player();
  ScriptedClient& recipient = player();
  // The sender gets success whether or not anything is pushed, so the captured log is the only
  // sign of a delivery.
  const auto logOf = [&sender](const std::optional<std::string>& userid) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(sender.errOf(SnsPushBeyond{userid, 1, "anybody"}), 0);
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(logOf(recipient.login.uid), "");
  EXPECT_EQ(recipient.errOf(SnsBindGcm{"device", "en-US"}), 0);
  EXPECT_EQ(logOf(std::nullopt), "");
  EXPECT_EQ(logOf(recipient.login.uid), "[sns] to 1002: player 1001 has overtaken you\n");
}

}  // namespace
}  // namespace server
