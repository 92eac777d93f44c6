/*
 * Checks what the endless mode displays: hearts and their counter, ball effects, the countdown,
 * the row of lives, the friend banner and the rank-up list. The heart rules are called directly on
 * a user record. The other tests share a fixture that joins the client rig with a made-up friend
 * list, and they let time pass in frames so that animations can be sampled while they run and
 * checked once they end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "endless_rig.h"
#include "game/net/user_info.h"
#include "game/screens/endless/energy_hearts.h"
#include "game/screens/endless/life_row.h"
#include "game/screens/endless/run/rank_banner.h"
#include "game/screens/endless/standings.h"
#include "game/services/services.h"
#include "game/shell/routes/endless.h"
#include "game/table/endless/ball_classes.h"
#include "game/table/endless/effects.h"

namespace rozu {
namespace {

TEST(EnergyHearts, WhatShowsAndWhatIsSpent) {
  // An extra is spent before a heart: with 2 hearts and 1 extra, the hearts stay at 2 and the
  // extras fall to 0. The counter drops fractions, so 75.9 seconds reads 01:15, and a negative
  // time reads 00:00. With neither hearts nor extras nothing is taken, and the start is flagged
  // instead.
  const struct {
    int num, ext;
    double time;
    int hearts;
    const char* counter;
    HeartStart start;
    int numAfter, extAfter;
  } cases[] = {
      {3, 0, 75.9, 3, "01:15", {3}, 2, 0}, {5, 0, 20, 5, "+0", {1}, 4, 0},
      {5, 0, -1, 5, "00:00", {1}, 4, 0},   {2, 1, 20, 2, "+1", {}, 2, 0},
      {2, 2, 20, 5, "+2", {}, 2, 1},       {0, 0, -1, 0, "00:00", {.levelWithLastSlot = true}, 0, 0},
  };
  for (const auto& each : cases) {
    UserInfo userinfo;
    userinfo.energy_num = each.num;
    userinfo.energy_ext = each.ext;
    userinfo.energy_time = each.time;
    EXPECT_EQ(heartsShown(userinfo), each.hearts);
    EXPECT_EQ(energyCounter(userinfo), each.counter);
    EXPECT_EQ(spendEnergy(userinfo), each.start);
    EXPECT_EQ(userinfo.energy_num, each.numAfter);
    EXPECT_EQ(userinfo.energy_ext, each.extAfter);
  }
}

struct EndlessDisplays : testing::Test, EndlessRig {
  /// Friends "F1", "F2"... with these scores, and the player last.
  FriendList& ranking(std::initializer_list<int> scores) {
    FriendList& list = client.services.friendList;
    const auto add = [&list](int score) {
      // The reference is good only until the next row is added, as the vector may move its
      // elements. The lambda returns by value, so callers get their own shared pointer to the row.
      const FriendPtr& row = list.installed.emplace_back(std::make_shared<Friend>());
      row->index = static_cast<int>(list.installed.size());
      row->name = "F" + std::to_string(row->index);
      row->score = score;
      return row;
    };
    for (const int score : scores) add(score);
    list.me.rankPoint = add(0);
    return list;
  }

  /// The different texts that the banner shows over that time.
  std::vector<std::string> bannersDuring(base::Seconds time) {
    std::vector<std::string> texts;
    for (; time > 0; time -= 0.1) {
      run(0.1);
      for (const auto& shown : client.host.visibleTexts()) {
        const bool banner = shown.text.starts_with("Close") || shown.text.starts_with("Beyond");
        // Only a change of text is noted, so a banner that stays up for many samples counts once.
        // The list starts empty on each call, so a banner left over from an earlier call is listed
        // again.
        if (banner && (texts.empty() || texts.back() != shown.text)) texts.push_back(shown.text);
      }
    }
    return texts;
  }
};

TEST_F(EndlessDisplays, TheEffectsOfEveryBallClassPlayToTheirEnd) {
  const endless::Effects effects(client, agent, layout);
  testing::internal::CaptureStderr();
  for (const endless::BallClass& kind : endless::kBallClasses) {
    effects.playAction(kind.spawn.effect, {});
    effects.playAction(kind.inhole.effect, {});
  }
  // Each class plays two effects, and all of them must be in the layer before any frame runs; two
  // seconds later every one must have removed itself.
  EXPECT_EQ(layout.node("layer_action").children().size(), 8);
  run(2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("Warning")));
  EXPECT_TRUE(layout.node("layer_action").children().empty());
}

TEST_F(EndlessDisplays, EachFigureOfTheCountdownAppearsAtThriceItsSize) {
  const kivo::Effect countdown = client.ui.effect(endless::effectTable("actiongroup_countdown"), agent);
  countdown.playAction(endless::kEffectAction);
  std::map<std::string, double> firstSeenAt;
  for (int frame = 0; frame < 200; ++frame) {
    tick();
    for (const char* name : {"img_countdown_3", "img_countdown_2", "img_countdown_1", "img_countdown_go"}) {
      const kivo::Node figure = countdown.layout().node(name);
      // emplace() ignores a name that is already there, so the map keeps the scale of the first
      // frame in which a figure could be seen.
      if (figure.visible() && figure.alpha() > 0) firstSeenAt.emplace(name, figure.scale().x);
    }
  }
  EXPECT_THAT(firstSeenAt, testing::Each(testing::Pair(testing::_, testing::Gt(2.5))));
  // The check above also passes for an empty map, so the count proves that all four figures
  // appeared.
  EXPECT_EQ(firstSeenAt.size(), 4);
}

TEST_F(EndlessDisplays, TheRowOfLivesEndsUpRightAfterAnyChanges) {
  const auto icons = [this] {
    std::string row;
    for (const char* name : {"life1", "life2", "life3", "life4", "life5"})
      row += layout.node(name).visible() ? 'o' : '-';
    return row;
  };
  LifeRow lives(client, agent, layout, 3);
  const std::pair<std::vector<int>, const char*> cases[] = {
      {{5}, "ooooo"}, {{1}, "o----"}, {{0, 1}, "o----"}, {{9, 4, 2}, "oo---"}, {{-1}, "-----"}};
  // One row serves all cases, so each starts from the icons that the last one left. Changes come
  // 0.2 seconds apart to overlap their animations, and the row is read only after it has settled.
  // Counts outside the row are harmless: 9 fills it and -1 empties it.
  for (const auto& [changes, row] : cases) {
    for (const int count : changes) {
      lives.changeTo(count);
      run(0.2);
    }
    run(1.5);
    EXPECT_EQ(icons(), row);
  }
}

TEST_F(EndlessDisplays, TheBannerClosesInAndThenPassesFriendsOneByOne) {
  using testing::ElementsAre;
  FriendList& list = ranking({9000, 3000, 2000});
  RankBanner banner(list, layout);
  // F3 has 2000 points. At 1000 the gap is 1000 and nothing shows; at 1001 it is 999, which is
  // close.
  banner.challengeWithFriend(1000);
  EXPECT_THAT(bannersDuring(1), ElementsAre());
  banner.challengeWithFriend(1001);
  EXPECT_THAT(bannersDuring(5), ElementsAre("Close F3"));
  // 3000 passes F3 and ties with F2. During play the tie counts as passing, so both are announced
  // in turn and the rank becomes 2.
  banner.challengeWithFriend(3000);
  EXPECT_THAT(bannersDuring(6), ElementsAre("Close F3", "Beyond F3", "Beyond F2"));
  EXPECT_EQ(list.me.rank, 2);
  EXPECT_THAT(bannersDuring(1), ElementsAre());

  // In the final count the same 3000 passes only F3, which lifts the player from place 4 to 3.
  EXPECT_EQ(placeReached(list.installed, 4, 3000), 3) << "in the end a tie passes nobody";
  EXPECT_EQ(placeReached(list.installed, 4, 0), 4);
}

TEST_F(EndlessDisplays, OnlyTheFourFriendsBelowTheNewRankAreOvertaken) {
  FriendList& list = ranking({700, 600, 500, 400, 300, 200, 100});
  list.me.rank = 2;
  client.navigator.load(routes::RankUp{});
  // ranking() gave the player index 8, after the seven friends. Loading the route must renumber
  // the row to 5, which leaves four places ahead of it.
  EXPECT_EQ(list.me.rankPoint->index, 5);
}

}  // namespace
}  // namespace rozu
