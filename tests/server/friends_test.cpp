#include "protocol/messages/friends.h"

#include <chrono>

#include <gtest/gtest.h>

#include "protocol/messages/session.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using support::ScriptedClient;
using Names = std::vector<std::string>;

class FriendsTest : public testing::Test, public support::SteppedServers {
 protected:
  /// At the pace that a search may be made at.
  Names search(const std::string& text, int skip = 0) {
    clock.advance(1);
    Names names;
    for (const PlayerRecord& found : ann.call(UserSearchFriend{text, skip}).data) names.push_back(found.nickname);
    return names;
  }

  ScriptedClient& ann = player();
  ScriptedClient& bob = player();
};

TEST_F(FriendsTest, ANameIsTwoToFourteenBytesOfPlainText) {
  // The joiners spell Persian (non-joiner), the conjuncts and half forms of the scripts of India, and emoji sequences.
  const std::vector<std::string> fit{"Al",
                                     " a b ",
                                     "台球高手",
                                     "Zoe\u0308",
                                     "\u2764\ufe0f",
                                     "Ann\u3000",
                                     "A\u200dl",
                                     "\u0645\u06cc\u200c\u0631\u0648\u0645",
                                     "\u0915\u094d\u200d\u0937",
                                     "\u0915\u094d\u200c\u0937",
                                     "\u0d28\u0d4d\u200d\u0d31",
                                     "\u0d15\u0d4d\u200c\u0d15",
                                     "\U0001f468\u200d\U0001f467",
                                     "\u2764\ufe0f\u200d\U0001f525",
                                     "\U0001f3f3\ufe0f\u200d\U0001f308",
                                     "fourteen bytes"};
  // A joiner at either end, doubled, beside a blank or a lone mark, or in a name that shows nothing is refused.
  const std::vector<std::string> unfit{"",
                                       "A",
                                       "fifteen bytes !",
                                       "台球高手王",
                                       "   ",
                                       "a\nb",
                                       "*1001",
                                       "Al\x7f",
                                       "\u200b\u200b",
                                       "A\u200bl",
                                       "\ufeffAl",
                                       "Al\u202e",
                                       "\u2067Al\u2069",
                                       "A\u2028l",
                                       "\u3000\u3000",
                                       "\u3164\u3164",
                                       "\u0301\u0301",
                                       "\u200dAl",
                                       "Al\u200c",
                                       "A\u200d\u200dl",
                                       "A\u200c\u200dl",
                                       "\u200c\u200d",
                                       "\u200d\u200d\u200d",
                                       "A \u200dl",
                                       "A\u200d l",
                                       "\u0301\u200dAl",
                                       "A\u200d\u0301l",
                                       "\u0645\u200c"};
  // A second apart each, well within the pace.
  for (const std::string& name : fit) {
    clock.advance(1);
    EXPECT_EQ(bob.errOf(UserChangeNickname{name}), 0) << name;
    EXPECT_EQ(bob.info().nickname, name);
  }
  for (const std::string& name : unfit) {
    clock.advance(1);
    EXPECT_EQ(bob.errOf(UserChangeNickname{name}), kBadArguments) << name;
  }
  EXPECT_EQ(bob.info().nickname, "fourteen bytes");
}

TEST(Friends, OnlyARegisteredAccountIsRenamedOutsideTheSandbox) {
  support::SteppedServers servers(false);
  EXPECT_EQ(servers.player().errOf(UserChangeNickname{"Ann"}), kNotDue);
  EXPECT_EQ(servers.player([](Account& account) { account.facebookId = "7"; }).errOf(UserChangeNickname{"Ann"}), 0);
}

TEST_F(FriendsTest, SearchIsLiteralAndPaged) {
  for (int n = 1; n <= 12; ++n) servers->prepareAccount([n](Account& a) { a.nickname = "Zed" + std::to_string(n); });
  bob.call(UserChangeNickname{"ZED"});
  EXPECT_EQ(search("zed").size(), 10U);
  EXPECT_EQ(search("zed").front(), "ZED");
  for (const char* text : {"zed", "ed"}) EXPECT_EQ(search(text, 10), (Names{"Zed10", "Zed11", "Zed12"})) << text;
  EXPECT_EQ(search("*"), Names{"*" + ann.login.uid});
  EXPECT_EQ(search("*" + bob.login.uid), Names{});
  for (const char* text : {"Z*", "%", "Z_d", "' OR 1=1 --", "\"zed\"", "zed OR ann", "zed*", "NEAR(zed"}) {
    EXPECT_EQ(search(text), Names{}) << text;
  }
  EXPECT_EQ(ann.errOf(UserSearchFriend{"zed", -1}), kBadArguments);
}

TEST_F(FriendsTest, ASearchAmongVeryManyAccountsIsQuickShallowAndCostsItsShare) {
  Database& database = servers->world().database;
  database.transact([&] {
    database.run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO accounts (id, nickname) "
        "SELECT 100000 + i, CASE WHEN i % 3 = 0 THEN 'Player' || i ELSE '*' || (100000 + i) END FROM n");
  });
  // A text of one or two characters, a common one, one that finds nobody and none at all; the quickest of three tries,
  // so that a busy machine does not count.
  for (const char* text : {"", "zq", "*1", "*100", "Player", "zzqq"}) {
    double quickest = 1e9;
    for (int attempt = 0; attempt < 3; ++attempt) {
      clock.advance(1);
      const auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(ann.errOf(UserSearchFriend{text, 0}), 0) << text;
      quickest = std::min(quickest,
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    EXPECT_LT(quickest, 15) << text;
  }
  EXPECT_EQ(search("Player", 190).size(), 10U);
  EXPECT_EQ(search("*1", 190).size(), 10U);
  EXPECT_EQ(search("Player", 200), Names{});
  EXPECT_EQ(search("*1", 1'000'000), Names{});
}

TEST_F(FriendsTest, ADatabaseFromBeforeTheIndexIsIndexedWhenOpened) {
  bob.call(UserChangeNickname{"Zed"});
  servers->world().database.define(R"(
    DROP TRIGGER nicknames_of_new; DROP TRIGGER nicknames_of_changed; DROP TRIGGER nicknames_of_gone;
    DROP TABLE nicknames; DROP TABLE nickname_lengths;)");
  restart();
  ScriptedClient& carl = player();
  for (const char* text : {"Zed", "ze"}) EXPECT_EQ(carl.call(UserSearchFriend{text, 0}).data.size(), 1U) << text;
}

TEST_F(FriendsTest, EachPlayerKeepsAListOfTheirOwn) {
  EXPECT_TRUE(ann.call(FriendAdd{bob.login.uid}).ok);
  EXPECT_TRUE(ann.call(FriendAdd{bob.login.uid}).ok);
  EXPECT_EQ(ann.errOf(FriendAdd{ann.login.uid}), kBadArguments);
  EXPECT_EQ(ann.errOf(FriendAdd{"99999"}), kNoSuchUser);
  EXPECT_EQ(ann.call(FriendGetList{}).friend_, Names{bob.login.uid});
  EXPECT_EQ(bob.call(FriendGetList{}).friend_, Names{});
  ann.call(FriendDelete{bob.login.uid});
  EXPECT_EQ(ann.call(FriendGetList{}).friend_, Names{});
}

/// Ann challenges Bob in club 1, who is on her list.
class FriendChallengeTest : public FriendsTest {
 protected:
  void SetUp() override { ann.call(FriendAdd{bob.login.uid}); }

  void challenge() {
    ASSERT_EQ(ann.errOf(PlayApplyWithFriend{bob.login.uid, 1}), 0);
    ASSERT_TRUE(bob.takePush<FriendGameApply>());
  }

  /// The first round, after which Bob's acceptance is held.
  ScriptedClient::Ticket<MatchReply> accepted() {
    challenge();
    const auto held = bob.send(acceptance());
    bob.info();
    gameid = ann.takePush<FriendGameApply2>().value().gameid;
    return held;
  }

  [[nodiscard]] PlayAcceptFriendGame acceptance() const { return {1, ann.login.uid}; }
  [[nodiscard]] PlayAcceptFriendGame2 confirmation() const { return {gameid, bob.login.uid, ""}; }
  bool annIsRefused() { return ann.takePush<FriendGameRejected>().has_value(); }
  void setGold(const ScriptedClient& client, std::int64_t gold) {
    servers->world().accounts.change(parseUserId(client.login.uid), [gold](Account& account) { account.gold = gold; });
  }

  std::string gameid;
};

TEST_F(FriendChallengeTest, TwoRoundsStartOneMatchAndOnlyThenTakeTheStakes) {
  const std::int64_t gold = ann.info().gold;
  EXPECT_EQ(bob.errOf(acceptance()), kNotDue);
  const auto held = accepted();
  EXPECT_EQ(bob.info().gold, gold);
  EXPECT_EQ(bob.errOf(confirmation()), kNotDue);
  EXPECT_EQ(player().errOf(confirmation()), kNotDue);

  EXPECT_EQ(ann.call(confirmation()).enemy._id, bob.login.uid);
  EXPECT_EQ(bob.await(held).enemy._id, ann.login.uid);
  EXPECT_EQ(ann.errOf(confirmation()), kNotDue);
  for (ScriptedClient* client : {&ann, &bob}) EXPECT_EQ(client->info().gold, gold - configs().club.at(1).wager);
  EXPECT_FALSE(annIsRefused());
}

TEST_F(FriendChallengeTest, WhoeverWaitsHearsOfARefusalOrAnExpiry) {
  const std::function<void()> firstRoundEndings[] = {[&] {
                                                       bob.call(PlayRejectFriendGame{1, ann.login.uid});
                                                     },
                                                     [&] { pass(61); }};
  for (const auto& end : firstRoundEndings) {
    challenge();
    ann.call(PlayApplyWithFriend{bob.login.uid, 1});
    EXPECT_FALSE(bob.takePush<FriendGameApply>());
    EXPECT_FALSE(annIsRefused());
    end();
    EXPECT_TRUE(annIsRefused());
    EXPECT_EQ(bob.errOf(acceptance()), kNotDue);
  }

  const std::pair<std::function<void()>, int> secondRoundEndings[] = {
      {[&] {
         ann.call(PlayRejectFriendGame2{gameid, ""});
       },
       kNotDue},
      {[&] { pass(61); }, kNotDue},
      {[&] { bob.call(PlayCancelFriendGame{}); }, kApplyCancelled},
      {[&] { bob.send(PlayApply{.id = 1}); }, kApplyCancelled},
  };
  for (const auto& [end, err] : secondRoundEndings) {
    const auto held = accepted();
    end();
    EXPECT_EQ(bob.await(held).err, Error(err));
    EXPECT_EQ(ann.errOf(confirmation()), kNotDue);
  }
}

TEST_F(FriendChallengeTest, BothRoundsExpireOnTimeWhenTheDateIsSetAnew) {
  for (const double step : {-3600.0, 3600.0}) {
    challenge();
    clock.step(step);
    pass(55);
    EXPECT_FALSE(annIsRefused()) << step;
    pass(6);
    EXPECT_TRUE(annIsRefused()) << step;

    const auto held = accepted();
    clock.step(step);
    pass(55);
    bob.catchUp();
    EXPECT_FALSE(bob.take(held)) << step;
    pass(6);
    EXPECT_EQ(bob.await(held).err, kNotDue) << step;
  }
}

TEST_F(FriendChallengeTest, StakeAndLevelAreCheckedAtEveryStep) {
  const std::int64_t stake = configs().club.at(1).wager;
  EXPECT_EQ(ann.errOf(PlayApplyWithFriend{ann.login.uid, 1}), kBadArguments);
  EXPECT_EQ(ann.errOf(PlayApplyWithFriend{bob.login.uid, 8}), kBadArguments);
  EXPECT_EQ(ann.errOf(PlayApplyWithFriend{bob.login.uid, 7}), kLevelTooLow);

  setGold(bob, stake - 1);
  EXPECT_EQ(ann.errOf(PlayApplyWithFriend{bob.login.uid, 1}), kCannotAfford);
  EXPECT_FALSE(annIsRefused()) << "the reply has said so";
  EXPECT_FALSE(bob.takePush<FriendGameApply>());

  setGold(bob, stake);
  challenge();
  setGold(ann, 0);
  EXPECT_EQ(bob.errOf(acceptance()), kCannotAfford);
  EXPECT_TRUE(annIsRefused());

  setGold(ann, stake);
  const auto held = accepted();
  setGold(bob, 0);
  EXPECT_EQ(ann.errOf(confirmation()), kCannotAfford);
  EXPECT_EQ(bob.await(held).err, Error(kCannotAfford));
  EXPECT_EQ(ann.info().gold, stake);
}

TEST_F(FriendChallengeTest, OnlyAFriendIsChallenged) {
  ScriptedClient& carl = player();
  ScriptedClient& dan = player();
  const auto challenges = [&](ScriptedClient& from, const ScriptedClient& to) {
    const int err = from.errOf(PlayApplyWithFriend{to.login.uid, 1});
    return err == 0 && dan.takePush<FriendGameApply>().has_value();
  };
  EXPECT_FALSE(challenges(carl, dan));
  dan.call(FriendAdd{carl.login.uid});
  EXPECT_TRUE(challenges(carl, dan)) << "on the list of the one challenged";
  ScriptedClient& ed = player([](Account& account) { account.facebookId = "1001"; });
  EXPECT_FALSE(challenges(ed, dan));
  servers->world().accounts.change(parseUserId(dan.login.uid), [](Account& account) { account.facebookId = "1002"; });
  EXPECT_TRUE(challenges(ed, dan)) << "friends on Facebook";
}

TEST_F(FriendChallengeTest, AFewChallengesAtMostWaitForOnePlayer) {
  std::vector<ScriptedClient*> challengers;
  std::vector<int> errs;
  for (int n = 0; n < 6; ++n) {
    ScriptedClient& challenger = *challengers.emplace_back(&player());
    bob.call(FriendAdd{challenger.login.uid});
    errs.push_back(challenger.errOf(PlayApplyWithFriend{bob.login.uid, 1}));
  }
  EXPECT_EQ(errs, (std::vector{0, 0, 0, 0, kNotDue, kNotDue}));
  int banners = 0;
  while (bob.takePush<FriendGameApply>()) ++banners;
  EXPECT_EQ(banners, 4);

  bob.call(PlayRejectFriendGame{1, challengers[0]->login.uid});
  EXPECT_EQ(challengers[4]->errOf(PlayApplyWithFriend{bob.login.uid, 1}), 0);
  EXPECT_EQ(challengers[5]->errOf(PlayApplyWithFriend{bob.login.uid, 1}), kNotDue);
}

// Six challengers, each of whom has put a thousand players on their list, challenge them all while two friends
// play a challenge through.
TEST_F(FriendChallengeTest, AFloodOfChallengesIsCappedAndHoldsUpNobody) {
  constexpr int kTargets = 1000;
  std::vector<std::string> targets;
  for (int n = 0; n < kTargets; ++n) targets.push_back(servers->prepareAccount([](Account&) {}).uid);
  std::vector<ScriptedClient*> hostile;
  for (int n = 0; n < 6; ++n) {
    hostile.push_back(&player([&](Account& account) {
      for (const std::string& target : targets) account.friends[parseUserId(target)] = 1;
    }));
  }

  int granted = 0;
  double slowest = 0;
  for (int round = 0; round < 4; ++round) {
    std::vector<ScriptedClient::Ticket<Reply>> sent;
    for (ScriptedClient* client : hostile) {
      for (int n = round * kTargets / 4; n < (round + 1) * kTargets / 4; ++n) {
        sent.push_back(client->send(PlayApplyWithFriend{targets[static_cast<std::size_t>(n)], 1}));
      }
    }
    const auto start = std::chrono::steady_clock::now();
    challenge();
    const auto held = bob.send(acceptance());
    gameid = ann.takePush<FriendGameApply2>().value().gameid;
    ann.call(PlayRejectFriendGame2{gameid, ""});
    EXPECT_EQ(bob.await(held).err, Error(kNotDue));
    slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    for (std::size_t n = 0; n < sent.size(); ++n) {
      if (hostile[n * hostile.size() / sent.size()]->await(sent[n]).ok) ++granted;
    }
  }
  EXPECT_EQ(granted, 6 * 8) << "eight open challenges for each challenger";
  EXPECT_LT(slowest, 2.0);
  std::cout << "slowest honest challenge under the flood: " << slowest * 1000 << " ms\n";
}

}  // namespace
}  // namespace server
