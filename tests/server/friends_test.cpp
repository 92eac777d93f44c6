#include "protocol/messages/friends.h"

#include <gtest/gtest.h>

#include "protocol/messages/session.h"
#include "protocol/messages/user.h"
#include "protocol/nickname.h"
#include "server/accounts/records.h"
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

  /// The work that one search makes of the database.
  Work workOf(const std::string& text) {
    clock.advance(1);
    Database& database = servers->world().database;
    const Work before = database.work();
    EXPECT_EQ(ann.errOf(UserSearchFriend{text, 0}), 0) << text;
    return database.work() - before;
  }

  /// Older accounts, numbered `first` to `last`, named as on a popular server: half have every trigram of "annann" and
  /// of "annaanna" in their names, an eighth begin with "Anna", an eighth have two characters (of a block of Chinese
  /// ones), and the others are guests.
  void addCrowd(int first, int last) {
    Database& database = servers->world().database;
    database.transact([&] {
      database.run(
          "WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
          "INSERT INTO accounts (id, nickname) SELECT 100000 + i, CASE WHEN i % 8 = 0 THEN 'Anna' || i "
          "WHEN i % 2 = 1 THEN 'Nannaanna' || i WHEN i % 8 = 2 THEN char(0x3400 + i % 6592, 0x3400 + i / 6592) "
          "ELSE '*' || (100000 + i) END FROM n",
          first, last);
    });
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

TEST_F(FriendsTest, TheNewestPlayerIsFoundByTheWholeNameOrItsBeginningAmongManyOlderOnes) {
  // More older names that hold each text than a search reads of those that only contain it.
  addCrowd(1, 17'000);
  for (const char* name : {"Ann", "王伟", "Xy", "Яр", "Ωmega"})
    servers->prepareAccount([name](Account& a) { a.nickname = name; });
  for (const char* text : {"Ann", "ann", "ANN"}) {
    const Names found = search(text);
    ASSERT_FALSE(found.empty()) << text;
    EXPECT_EQ(found.front(), "Ann") << text;
    // Then those that begin with it, the shortest first.
    EXPECT_EQ(found.at(1), "Anna8") << text;
  }
  // Short texts, and letters beyond Latin, in either case.
  for (const auto& [text, name] : std::vector<std::pair<std::string, std::string>>{
           {"王伟", "王伟"}, {"Xy", "Xy"}, {"xY", "Xy"}, {"яР", "Яр"}, {"ωMEGA", "Ωmega"}, {"ωm", "Ωmega"}}) {
    EXPECT_EQ(search(text), Names{name}) << text;
  }
  // The stock friend, whose name is longer than those of more than two thousand of the crowd.
  EXPECT_EQ(search("Hu"), Names{"Hugo Martin"});
  EXPECT_EQ(search("hugo m"), Names{"Hugo Martin"});
}

TEST_F(FriendsTest, ASearchAmongVeryManyAccountsReadsNoMoreThanAmongAFew) {
  const auto repeated = [](std::string_view piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += piece;
    return text.substr(0, bytes);
  };
  // As long as a chosen name can be, so that no text of 14 bytes is answered at once among few accounts.
  servers->prepareAccount([](Account& a) { a.nickname = "fourteen bytes"; });
  // Texts of one or two characters, common ones, ones that find nobody, none at all, and the costliest that can be made
  // of the commonest trigrams: as long as a chosen name, and as long as a text may be.
  std::vector<std::string> texts{"", "zq", "*1", "*100", "Nanna", "Ann", "ann", "Anna", "Xy", "㐁", "zzqq"};
  for (const std::size_t bytes : {14, 255}) {
    for (const char* piece : {"ann", "anna", "Nannaanna"}) texts.push_back(repeated(piece, bytes));
  }
  addCrowd(1, 1'000);
  std::vector<Work> few;
  for (const std::string& text : texts) few.push_back(workOf(text));
  addCrowd(1'001, 100'000);
  const Work findingNobody = workOf("zzqq");
  for (std::size_t n = 0; n < texts.size(); ++n) {
    const Work many = workOf(texts[n]);
    // A text longer than every name is answered at once.
    if (texts[n].size() > protocol::kLongestNickname) {
      EXPECT_LE(many.pages, findingNobody.pages) << texts[n];
    }
    // A B-tree one level deeper costs a page more for each row looked up, but no more steps; and a search that now
    // finds a whole page reads the records of its ten.
    EXPECT_LE(many.steps, few[n].steps * 5 / 4 + 200) << texts[n] << ": " << few[n].steps;
    EXPECT_LE(many.pages, few[n].pages * 2 + 100) << texts[n] << ": " << few[n].pages;
  }
  // The pages are as they were: ten at a time, two hundred at most.
  EXPECT_EQ(search("Nanna", 190).size(), 10U);
  EXPECT_EQ(search("*1", 190).size(), 10U);
  EXPECT_EQ(search("Nanna", 200), Names{});
  EXPECT_EQ(search("*1", 1'000'000), Names{});
}

TEST_F(FriendsTest, ATextThatNoNameCanHoldIsRefused) {
  for (const std::string& text : {std::string("a\0b", 3), std::string("\x01"), std::string("An\nn"),
                                  std::string("\x7f"), std::string("\xc2\x85")}) {
    clock.advance(1);
    EXPECT_EQ(ann.errOf(UserSearchFriend{text, 0}), kBadArguments) << text;
  }
  EXPECT_EQ(ann.errOf(UserSearchFriend{std::string(257, 'a'), 0}), kBadArguments);
}

TEST_F(FriendsTest, ADatabaseFromBeforeTheIndexesIsIndexedWhenOpened) {
  bob.call(UserChangeNickname{"Zed"});
  const UserId bobId = parseUserId(bob.login.uid);
  const std::string dropped = R"(
    DROP TRIGGER nickname_keys_of_new; DROP TRIGGER nickname_keys_of_changed; DROP TRIGGER nickname_keys_of_gone;
    DROP TABLE nickname_keys; DROP TABLE nickname_trigrams;)";
  // A file with no index, and one with those that folded the case of a short text's Latin letters alone.
  for (const std::string& script : {dropped, dropped + R"(
        CREATE VIRTUAL TABLE nicknames USING fts5(nickname, tokenize = 'trigram');
        CREATE TABLE nickname_lengths (length INTEGER NOT NULL, id INTEGER NOT NULL, PRIMARY KEY (length, id));
        CREATE TRIGGER nicknames_of_new AFTER INSERT ON accounts BEGIN
          INSERT INTO nicknames (rowid, nickname) VALUES (new.id, new.nickname);
        END;
        CREATE TRIGGER nicknames_of_changed AFTER UPDATE OF nickname ON accounts BEGIN
          INSERT INTO nickname_lengths VALUES (length(new.nickname), new.id);
        END;
        CREATE TRIGGER nicknames_of_gone AFTER DELETE ON accounts BEGIN DELETE FROM nicknames; END;)"}) {
    servers->world().database.define(script);
    restart();
    ScriptedClient& carl = player();
    for (const char* text : {"Zed", "ze"}) EXPECT_EQ(carl.call(UserSearchFriend{text, 0}).data.size(), 1U) << text;
    servers->world().accounts.change(bobId, [](Account& account) { account.nickname = "Ézé"; });
    EXPECT_EQ(carl.call(UserSearchFriend{"éz", 0}).data.size(), 1U);
    servers->world().accounts.change(bobId, [](Account& account) { account.nickname = "Zed"; });
  }
}

TEST_F(FriendsTest, FriendsRecordsReadWhatTheyShowAndEachOnce) {
  Database& database = servers->world().database;
  std::vector<std::string> ids;
  for (int n = 0; n < static_cast<int>(kRecordsPage); ++n) {
    ids.push_back(servers
                      ->prepareAccount([n](Account& a) {
                        a.facebookId = "fb" + std::to_string(n);
                        a.schoolstar[1] = 3;
                        a.schoolaward[2] = 1;
                        a.win = n;
                      })
                      .uid);
  }
  const auto workOfRecords = [&] {
    clock.advance(1);
    const Work before = database.work();
    EXPECT_EQ(ann.call(UserGetFriendsInfo{ids, {}}).data.size(), ids.size());
    return database.work() - before;
  };
  const Work plain = workOfRecords();
  // Then each of them has 2,000 friends.
  database.transact([&] {
    database.run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO holdings SELECT id, 'friends', 500000 + i, 1 FROM accounts CROSS JOIN n WHERE facebookId != ''");
  });
  const Work crowded = workOfRecords();
  EXPECT_LE(crowded.steps, plain.steps + 50) << plain.steps;
  EXPECT_LE(crowded.pages, plain.pages * 3 / 2) << plain.pages;

  // Named twice, and by its Facebook id as well, an account is answered once, as the whole account shows it.
  const auto records = ann.call(UserGetFriendsInfo{{ids[0], ids[1], ids[0], "nobody"}, {"fb0", "fb2"}}).data;
  ASSERT_EQ(records.size(), 3U);
  for (std::size_t n = 0; n < records.size(); ++n) {
    EXPECT_EQ(toJson(records[n]), toJson(publicRecord(servers->world().accounts.get(parseUserId(ids[n])))));
  }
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
