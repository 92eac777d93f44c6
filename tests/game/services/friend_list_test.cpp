/*
 * Checks how the friend ranking is put together, kept and thrown away, and how game friends are
 * added and dropped. The fake session supplies the friends and the profile, the server supplies
 * levels and scores, and the list merges both with the player's own record. A test must answer the
 * session first and settle or run the clock afterwards, since the server is asked about friends
 * only once they are known.
 */
#include "services_fixture.h"

namespace rozu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only Ann has the game, so she goes into the ranking and Bob among those to invite.
constexpr const char* kFriends = R"({"data":[{"id":"f1","name":"Ann","installed":true},{"id":"f2","name":"Bob"}]})";
constexpr const char* kProfile = R"({"id":"f0","name":"Me"})";

struct FriendListTest : ServicesTest {
  FriendListTest() {
    server.answers["user.getFriendsInfo"] =
        R"("data":[{"_id":"u2","fbid":"f1","level":4,"challengeScore":[{"curscore":50,"lastscore":9}]}])";
  }

  // The oldest request is answered first, so the friends must come before the profile; an empty
  // profile stands for a failed request.
  void answerRanking(const std::optional<std::string>& profile = kProfile) {
    phone.session.graph.answer(kFriends);
    phone.session.graph.answer(profile);
    settle();
  }
  [[nodiscard]] Lines ranking() const {
    Lines lines;
    for (const FriendPtr& entry : list.installed) {
      lines.push_back(fmt::format("{} {} {} level {}", entry->index, entry->storedName(), entry->score, entry->level));
    }
    return lines;
  }

  // Refers into the current services, so a test here must not call runOn(), which replaces them.
  FriendList& list = services->friendList;
};

TEST_F(FriendListTest, TheRankingIsFetchedOnceInHalfAnHourAndSortedEachTime) {
  list.updateFriendList(outcome("first"));
  list.updateFriendList(outcome("joined"));
  answerRanking();
  EXPECT_THAT(ranking(), ElementsAre("1 Ann 50 level 4", "2 Me 0 level 1"));
  EXPECT_EQ(list.invite.at(0).name, "Bob");

  list.uploadScore(60);
  // The lower score does not replace the 60, which beats Ann's 50 and puts the player first.
  list.uploadScore(55);
  // One second short of 1800, so the next call is answered without a new fetch.
  clock.advance(1799);
  list.updateFriendList(outcome("cached"));
  EXPECT_EQ(list.me.rankPoint->index, 1);
  EXPECT_EQ(network.userinfo.weeklyScore().curscore, 60);
  // Last week's order goes by lastscore, where Ann's 9 beats the player, and renumbers the same
  // entries.
  list.updateFriendListLastWeek({});
  EXPECT_EQ(list.me.rankPoint->index, 2);

  clock.advance(1);
  phone.session.now = FacebookState::Closed;
  list.updateFriendList(outcome("stale"));
  EXPECT_THAT(heard, ElementsAre("first:", "joined:", "cached:", "stale:facebook is closed!"));
  EXPECT_THAT(ranking(), IsEmpty());
  EXPECT_EQ(list.me.rankPoint, nullptr);
}

TEST_F(FriendListTest, AMissingRecordOrProfileDoesNotFailTheRanking) {
  server.answers["user.getFriendsInfo"] = R"("data":[])";
  list.uploadScore(7);
  list.updateFriendList(outcome("ranking"));
  answerRanking(std::nullopt);
  EXPECT_THAT(heard, ElementsAre("ranking:"));
  EXPECT_THAT(ranking(), ElementsAre("1 *1 7 level 1", "2 Ann 0 level 0"));
  EXPECT_EQ(list.me.name, "*1") << "the player keeps their own name";
  EXPECT_FALSE(list.installed.back()->userid);
}

TEST_F(FriendListTest, ALongRankingComesAPageAtATimeTwiceASecond) {
  std::string friends = R"({"data":[)";
  for (int n = 0; n < 120; ++n) {
    friends += fmt::format(R"({}{{"id":"f{}","name":"F{}","installed":true}})", n == 0 ? "" : ",", n, n);
  }
  list.updateFriendList(outcome("ranking"));
  phone.session.graph.answer(friends + "]}");
  phone.session.graph.answer(kProfile);
  // The 120 ids go out as 50, 50 and 20, half a second apart: the checks fall at 0.2, 0.7 and 1.2
  // seconds. The player makes the 121st entry.
  run(0.2);
  EXPECT_EQ(server.count("user.getFriendsInfo"), 1);
  EXPECT_EQ(server.last("user.getFriendsInfo")["fbids"].elements().size(), 50U);
  run(0.5);
  EXPECT_EQ(server.count("user.getFriendsInfo"), 2);
  EXPECT_THAT(heard, IsEmpty());
  run(0.5);
  EXPECT_EQ(server.count("user.getFriendsInfo"), 3);
  EXPECT_EQ(server.last("user.getFriendsInfo")["fbids"].elements().size(), 20U);
  EXPECT_THAT(heard, ElementsAre("ranking:"));
  EXPECT_EQ(list.installed.size(), 121U);
  EXPECT_EQ(list.installed.front()->storedName(), "F1") << "the one whose record came leads";
}

TEST_F(FriendListTest, AnotherAccountStartsEmptyEvenWithAFetchUnderWay) {
  server.answers["friend.get_list"] = R"("friend":["u5"])";
  list.updateTrevloFriendList({});
  settle();
  network.session._logined({.sid = "s2", .uid = "u1", .authid = "a"}, false);
  EXPECT_TRUE(list.isTrevloFriend("u5")) << "binding keeps the account";

  list.updateFriendList(outcome("ranking"));
  network.session._logined({.sid = "s3", .uid = "u9", .authid = "a"}, false);
  // Arrives after the change of account and must not fill the new account's list.
  phone.session.graph.answer(kFriends);
  EXPECT_THAT(heard, ElementsAre("ranking:accountChanged"));
  EXPECT_THAT(ranking(), IsEmpty());
  EXPECT_FALSE(list.isTrevloFriend("u5"));
}

TEST_F(FriendListTest, RecordsAreFetchedOnceIntoTheEntriesThatCallersHold) {
  list.updateFBFriendList({});
  phone.session.graph.answer(kFriends);
  const FriendPtr held = list.isFacebookFriend("f1");
  for (const char* id : {"f1", "f1", "f2"}) {
    list.updateFBFriendInfo(id, outcome(id));
    settle();
  }
  EXPECT_THAT(heard, ElementsAre("f1:", "f1:", "f2:notAFriend"));
  EXPECT_EQ(server.count("user.getFriendsInfo"), 1);
  // The entry was taken before the record came, so the record must be written into it rather than
  // into a new one.
  EXPECT_EQ(held->userid, "u2");
  EXPECT_EQ(held->facebookId(), "f1");
}

TEST_F(FriendListTest, AGameFriendIsListedAndDroppedOnlyOnTheServersWord) {
  server.answers["friend.add"] = "";
  // The friend is added but the fetch of their record fails, so add is heard with 500 while u5 is
  // listed all the same.
  server.answers["user.getFriendsInfo"] = server.answers["friend.delete"] = R"("err":500)";
  list.addTrevloFriend("u5", outcome("add"));
  settle();
  list.removeTrevloFriend("u5", outcome("refused"));
  settle();
  EXPECT_TRUE(list.isTrevloFriend("u5"));

  server.answers["friend.delete"] = "";
  list.removeTrevloFriend("u5", outcome("remove"));
  settle();
  EXPECT_FALSE(list.isTrevloFriend("u5"));
  EXPECT_THAT(heard, ElementsAre("add:500", "refused:500", "remove:"));
}

}  // namespace
}  // namespace rozu
