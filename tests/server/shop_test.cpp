/*
 * Buys, uses and exchanges goods through scripted clients and compares the answers with the
 * accounts afterwards. Several tests start from a player given an exact balance, so a price that
 * is off by one shows either as a wrong refusal or as money left over. The last test sends its
 * requests while the disk refuses writes, and again once there is room.
 */
#include "protocol/messages/shop.h"

#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/messages/rewards.h"
#include "protocol/messages/user.h"
#include "protocol/sandbox.h"
#include "support/sqlite_shim.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using support::ScriptedClient;

struct ShopTest : testing::Test, support::SteppedServers {
  ScriptedClient& holding(std::int64_t gold, std::int64_t rmb) {
    return player([=](Account& account) {
      account.gold = gold;
      account.rmb = rmb;
      // Zeroed so that tests can compare the final count outright: 60 bought tickets must read 60.
      account.ticket = 0;
    });
  }
};

TEST_F(ShopTest, EachKindOfGoodsSellsAtExactlyItsPrice) {
  const struct {
    int id;
    std::int64_t gold, rmb;
    const char* item;
    std::int64_t amount;
  } sales[] = {
      {10002, 0, 50, "skill.2", 5},     {20002, 800, 0, "cue.2", 1}, {29003, 0, 1500, "cue.9003", 1},
      {40002, 0, 50, "energy_ext", 30}, {50006, 0, 30, "icon.6", 1}, {60010, 150, 0, "video.14", 1},
      {80004, 0, 600, "ticket", 60},    {70001, 0, 5, "rmb", 0},  // A revive, not the gem pack of the same id.
  };
  for (const auto& sale : sales) {
    SCOPED_TRACE(sale.id);
    // The comparison gives 0 or 1, so just the currency that is charged falls one short: 800 gold
    // becomes 799, while a price of 0 stays 0 and does not go negative.
    ScriptedClient& poor = holding(sale.gold - (sale.gold > 0), sale.rmb - (sale.rmb > 0));
    EXPECT_EQ(poor.errOf(ShopBuy{sale.id}), kCannotAfford);

    ScriptedClient& buyer = holding(sale.gold, sale.rmb);
    EXPECT_TRUE(buyer.call(ShopBuy{sale.id}).ok);
    const auto record = buyer.info();
    EXPECT_EQ(record.gold + record.rmb, 0);
    EXPECT_EQ(record.amountOf(sale.item), sale.amount);
  }
}

TEST_F(ShopTest, NothingIsSoldTwiceOrOutsideTheCatalogue) {
  ScriptedClient& buyer = holding(10000, 10000);
  for (const int id : {30001, 90001, 20003, 0, -20002}) EXPECT_EQ(buyer.errOf(ShopBuy{id}), kBadArguments) << id;
  for (const int id : {20002, 50003, 60001}) {
    EXPECT_EQ(buyer.errOf(ShopBuy{id}), 0) << id;
    EXPECT_EQ(buyer.errOf(ShopBuy{id}), kNotDue) << id;
  }
  EXPECT_EQ(buyer.info().gold, 10000 - 800 - 500 - 50);
}

TEST_F(ShopTest, OnlyAnOwnedCueOrAvatarCanBeUsed) {
  ScriptedClient& owner = player([](Account& account) { account.cue[9002] = account.video[3] = 1; });
  EXPECT_EQ(owner.errOf(ShopUse{20002}), kNotDue);
  EXPECT_EQ(owner.errOf(ShopUse{60001}), kBadArguments);
  EXPECT_TRUE(owner.call(ShopUse{29002}).ok);
  EXPECT_TRUE(owner.call(ShopUse{50002}).ok);
  EXPECT_EQ(owner.info().current_cue, 9002);
  EXPECT_EQ(owner.info().current_icon, 2);
}

TEST_F(ShopTest, GemsTurnIntoChipsOnlyAtTheExchangeRateAndNeverBack) {
  ScriptedClient& buyer = holding(1000, 10);
  EXPECT_EQ(buyer.errOf(ShopPay{30001, 1}), kBadArguments);
  // A negative count must not run the exchange backwards, and INT_MAX below must not overflow into
  // an affordable sum.
  EXPECT_EQ(buyer.errOf(ShopPay{90001, -1}), kBadArguments);
  EXPECT_EQ(buyer.errOf(ShopPay{90001, INT_MAX}), kCannotAfford);
  EXPECT_TRUE(buyer.call(ShopPay{90001, 10}).ok);
  // 10 gems at 15 chips each add 150 to the 1000.
  EXPECT_EQ(buyer.info().gold, 1150);
  EXPECT_EQ(buyer.info().rmb, 0);
}

TEST_F(ShopTest, TheBonusNeedsAVerifiedPurchaseAndComesOnce) {
  ScriptedClient& buyer = holding(0, 0);
  EXPECT_EQ(buyer.errOf(GuideFinish{4}), kNotDue);
  EXPECT_FALSE(buyer.info().guide.contains(4));

  const std::string sku = "paypal.chip.2";
  ASSERT_EQ(buyer.errOf(RechargePaypal{buyer.login.uid, sku, sandbox::receiptFor(sku, "1")}), 0);
  EXPECT_EQ(buyer.errOf(GuideFinish{4}), 0);
  // Finishing the step again is answered with success but pays nothing more: the tickets stay at 3
  // rather than 6.
  EXPECT_EQ(buyer.errOf(GuideFinish{4}), 0);
  const auto record = buyer.info();
  EXPECT_EQ(record.ticket, 3);
  EXPECT_THAT(record.skill, testing::Each(testing::Pair(testing::_, 3)));
  EXPECT_EQ(record.amountOf("cue.9003"), 1);
}

/// Below the servers, which open their file through it.
struct DiskFirst {
  support::FullDisk disk;
};

// Bases are constructed in this order and destroyed in reverse, so the disk exists before the
// servers open their file and outlives them; swapping the two would break that.
struct FullDiskShopTest : DiskFirst, ShopTest {};

// 503 says that nothing was kept and that asking again may work, as it does once there is room; 500 says neither.
TEST_F(FullDiskShopTest, AWriteThatTheDiskHasNoRoomForIsAnsweredNotStoredAndTakesNothing) {
  const struct {
    const char* command;
    std::function<int(ScriptedClient&)> ask;
  } requests[] = {
      {"shop.pay",
       [](ScriptedClient& client) {
         return client.errOf(ShopPay{90001, 10});
       }},
      {"shop.buy", [](ScriptedClient& client) { return client.errOf(ShopBuy{20002}); }},
      {"shop.use", [](ScriptedClient& client) { return client.errOf(ShopUse{50002}); }},
      {"checkin.checkin", [](ScriptedClient& client) { return client.errOf(CheckinCheckin{}); }},
      {"user.changeNickname", [](ScriptedClient& client) { return client.errOf(UserChangeNickname{"Hugo Martin"}); }},
  };
  for (const auto& request : requests) {
    SCOPED_TRACE(request.command);
    // A new account for each request, fit for all of them, so that the full disk is the only cause
    // left for a refusal.
    ScriptedClient& buyer = player([](Account& account) {
      account.gold = 1000;
      account.rmb = 10;
      account.video[3] = 1;
      account.guide[kFirstTableStep] = 1;
    });
    const auto before = buyer.info();
    disk.fill();
    EXPECT_EQ(request.ask(buyer), kNotStored);
    const auto after = buyer.info();
    EXPECT_EQ(
        std::tuple(after.gold, after.rmb, after.ticket, after.amountOf("cue.2"), after.nickname, after.current_icon),
        std::tuple(before.gold, before.rmb, before.ticket, before.amountOf("cue.2"), before.nickname,
                   before.current_icon));
    disk.makeRoom();
    // Success here shows that the failed attempt left nothing behind: a cue kept from it would
    // make shop.buy answer kNotDue.
    EXPECT_EQ(request.ask(buyer), 0) << "asked again";
  }
  // Confirms that the disk did turn writes away during the loop.
  EXPECT_GT(disk.refused(), 0);
}

}  // namespace
}  // namespace server
