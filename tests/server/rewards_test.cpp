/*
 * Plays scripted clients against stepped servers to check spins, achievements and award mails. The
 * tests set up an account, send requests and compare what the server then reports with what those
 * requests should have earned. Claims are sent again as well, so that a second payment would show
 * in the balance.
 */
#include "protocol/messages/rewards.h"

#include <gtest/gtest.h>

#include "protocol/config/spin.h"
#include "protocol/messages/mail.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using support::ScriptedClient;

/// A test spins far faster than anyone could.
struct RewardsTest : testing::Test, support::SteppedServers {
  RewardsTest() : SteppedServers(true, support::kUnpaced) {}
};

TEST_F(RewardsTest, EverySpinPaysWhatItsCellShowsTimesTheServersOwnOffer) {
  ScriptedClient& client = player([](Account& account) { account.ticket = 2000; });
  const std::vector<SpinCell> board = client.call(GiftGetLuckSlotsInfo{}).data;
  ASSERT_EQ(board.size(), kSpinCells);

  OwnRecord expected = client.info();
  std::map<std::string, int> timesWon;
  int factor = 1;
  for (int spin = 0; spin < 1500; ++spin) {
    // The request claims a multiplier of its own; the payment must follow `factor`, which is built
    // from the server's prizes alone.
    const SpinReply prize = client.call(GiftLuckslots{.multi2 = 0, .multi3 = 3600});
    // Offers and this cue are paid as shown: with a factor of 3, a cell of 5 tickets pays 15, but
    // the cue stays as its cell has it.
    const bool counts = offerOf(prize.award) == 0 && prize.award != "cue.9002";
    ASSERT_EQ(prize.num, board.at(static_cast<std::size_t>(prize.id)).iconnum * (counts ? factor : 1));
    --expected.ticket;
    expected.credit(prize.award, prize.num);
    ++timesWon[prize.award];

    // offerOf() gives 0 for ordinary prizes, so an offer covers the one spin that follows, and a
    // new offer replaces it. After even spins the clock passes its end, so both used and lapsed
    // offers are met.
    factor = std::max(1, offerOf(prize.award));
    if (factor > 1 && spin % 2 == 0) {
      clock.advance(kOfferSeconds + 60);
      factor = 1;
    }
  }
  const OwnRecord stored = client.info();
  for (const char* item : {"gold", "ticket", "skill.1", "skill.2", "skill.3", "cue.9002"}) {
    EXPECT_EQ(stored.amountOf(item), expected.amountOf(item)) << item;
  }
  // Must come before the next line, whose operator[] would add a missing cue.9002 and so change
  // the count.
  EXPECT_EQ(timesWon.size(), 8U);
  EXPECT_EQ(timesWon["cue.9002"], 1);
  EXPECT_EQ(client.call(GiftGetLuckSlotsHistory{}).data.size(), 12U);
}

TEST_F(RewardsTest, NoTicketNoSpin) {
  ScriptedClient& client = player([](Account& account) { account.ticket = 0; });
  EXPECT_EQ(client.errOf(GiftLuckslots{}), kCannotAfford);
  EXPECT_TRUE(client.call(GiftGetLuckSlotsHistory{}).data.empty());
}

TEST_F(RewardsTest, AnAchievementOfEachKindPaysOnceAndOnlyWhenEarned) {
  ScriptedClient& client = player([](Account& account) {
    account.win = 500;
    account.win_con = 10;
  });
  const struct {
    int id;
    const char* item;
    int amount;
  } claims[] = {{1, "gold", 200}, {3, "rmb", 100}, {4, "cue.17", 1}, {6, "icon.10", 1}};
  for (const auto& claim : claims) {
    const std::int64_t before = client.info().amountOf(claim.item).value();
    EXPECT_EQ(client.errOf(AchievementReceive{claim.id}), 0);
    EXPECT_EQ(client.errOf(AchievementReceive{claim.id}), kNotDue);
    EXPECT_EQ(client.info().amountOf(claim.item), before + claim.amount);
  }
  EXPECT_EQ(client.errOf(AchievementReceive{7}), kNotDue);
  EXPECT_EQ(client.errOf(AchievementReceive{99}), kBadArguments);
}

TEST_F(RewardsTest, AnAwardMailPaysOnceEvenAfterItsDeletion) {
  ScriptedClient& client = player();
  const std::int64_t gold = client.info().gold;
  EXPECT_EQ(client.errOf(MailReceive{"40001", 50001}), kBadArguments);
  EXPECT_EQ(client.errOf(MailReceive{"40002", 40002}), 0);
  EXPECT_EQ(client.errOf(MailReceive{"50001", 50001}), 0);
  EXPECT_EQ(client.errOf(MailReceive{"50001", 50001}), kNotDue);
  EXPECT_EQ(client.errOf(MailDelete{"50001", 50001}), 0);
  // Payment is remembered apart from the mailbox: deleting the mail does not make it payable
  // again.
  EXPECT_EQ(client.errOf(MailReceive{"50001", 50001}), kNotDue);
  EXPECT_EQ(client.info().gold, gold + 500);

  const auto mail = client.call(UserGetMail{}).mail;
  EXPECT_EQ(mail.size(), 2U);
  EXPECT_EQ(mail.at("40001").flag, 1);
  EXPECT_EQ(mail.at("40002").flag, 0);
  EXPECT_EQ(player().call(UserGetMail{}).mail.size(), 3U);
}

}  // namespace
}  // namespace server
