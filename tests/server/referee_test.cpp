/*
 * Checks the rules of a shot against a table of cases. Each row gives the situation before the
 * shot, what the shot did and the ruling due, and one loop feeds it to judge() under the three
 * call rules, so the rows themselves leave the call rule and the called pocket unset. A second
 * test derives the rule from the club number and checks which calls the player must make before
 * shooting. The last one checks where a MatchTable accepts the cue ball.
 */
#include "server/match/referee.h"

#include <vector>

#include <gtest/gtest.h>

#include "server/match/match_table.h"

namespace server {
namespace {

using protocol::CallRule;

constexpr std::nullopt_t kNone = std::nullopt;
constexpr int kCalled = 2;
constexpr int kOther = 5;

// Where every shot is called, these call ball 3 (or 11) into pocket kCalled.
const Situation kBreak{.isBreak = true};
const Situation kOpen{.calledBall = 3};
const Situation kOnSolids{.group = Group::Solids, .calledBall = 3};
const Situation kOnStripes{.group = Group::Stripes, .calledBall = 11};
// Bit n of offTable stands for ball n: 0x00f6 has bits 1, 2 and 4 to 7 set, so 3 is the one solid
// left.
const Situation kOnLastSolid{.group = Group::Solids, .offTable = 0x00f6, .calledBall = 3};
const Situation kOnEight{.group = Group::Solids, .offTable = 0x00fe};
// In each byte 0xf6 leaves bits 0 and 3 clear, so balls 3, 8 and 11 remain. Potting 3 and 11
// together leaves just the 8, and then a group is assigned although one of each dropped.
const Situation kOpenWithTwoLeft{.offTable = 0xf6f6, .calledBall = 3};

constexpr Ruling foul(Foul kind) { return {Outcome::Foul, kind}; }
constexpr Ruling takes(Group group) { return {Outcome::Continue, kNone, group}; }
constexpr Ruling kContinue{Outcome::Continue};
constexpr Ruling kTurn{Outcome::Turn};
constexpr Ruling kWin{Outcome::Win};
constexpr Ruling kLose{Outcome::Lose};
constexpr Ruling kScratch = foul(Foul::CueBallPotted);
constexpr Ruling kNoContact = foul(Foul::NoEffectiveContact);

// Rows fill the fields by position and may stop early, so a row that lists cushions must first
// write kNone for both call rulings. A field inserted before the last would shift the values of
// the rows.
struct Case {
  const char* name;
  Situation before;
  std::optional<int> firstBall;
  // Ball and pocket in the order of dropping, which matters when every shot is called: on solids,
  // 5 astray before 3 is a foul, while 3 in the called pocket before 5 lets the player continue.
  std::vector<physics::Pocketing> potted;
  /// The ruling without calls; then, where it differs from the one before, with the 8 and with every shot called.
  Ruling standard;
  std::optional<Ruling> eightCalled;
  std::optional<Ruling> allCalled;
  /// The balls that struck a cushion, in order.
  std::vector<int> cushioned;
};

/// Ten object balls driven to the cushions, some of them twice, and the cue ball.
const std::vector<int> kRackSpread{0, 3, 5, 5, 9, 12, 3, 14, 2, 7, 1, 15, 6};
/// Three object balls, each of them twice, and the cue ball often.
const std::vector<int> kRackBarelyOpened{0, 3, 0, 3, 5, 5, 0, 9, 9, 0};

// clang-format off
const Case kCases[] = {
    {"break pots the 8", kBreak, 1, {{8, kOther}}, kWin},
    {"break pots the 8 and the cue ball", kBreak, 1, {{8, kOther}, {0, kOther}}, kLose},
    {"break pots a ball and leaves the table open", kBreak, 1, {{4, kOther}}, kContinue},
    {"break pots a ball off the 8", kBreak, 8, {{4, kOther}}, kContinue},
    {"break pots nothing and drives four balls to a cushion", kBreak, 1, {}, kTurn, kNone, kNone, {9, 3, 12, 3, 5}},
    {"break pots nothing and spreads the rack", kBreak, 1, {}, kTurn, kNone, kNone, kRackSpread},
    {"break pots nothing and drives three balls to a cushion", kBreak, 1, {}, kNoContact, kNone, kNone,
     kRackBarelyOpened},
    {"break pots nothing and touches no cushion", kBreak, 1, {}, kNoContact},
    {"break misses the rack", kBreak, kNone, {}, kNoContact, kNone, kNone, {0, 0}},
    {"break pots a ball and the cue ball", kBreak, 1, {{4, kOther}, {0, kOther}}, kScratch},
    {"break pots the cue ball and spreads the rack", kBreak, 1, {{0, kOther}}, kScratch, kNone, kNone, kRackSpread},

    {"open: no contact", kOpen, kNone, {}, kNoContact},
    {"open: any contact but the 8 will do", kOpen, 12, {}, kTurn},
    {"open: the 8 hit first", kOpen, 8, {}, foul(Foul::EightBallHit)},
    {"open: a ball potted off the 8", kOpen, 8, {{3, kCalled}}, foul(Foul::EightBallHit)},
    {"open: a scratch off the 8", kOpen, 8, {{0, kOther}}, kScratch},
    {"open: a solid", kOpen, 12, {{3, kCalled}}, takes(Group::Solids)},
    {"open: a stripe that was not called", kOpen, 12, {{12, kCalled}}, takes(Group::Stripes), kNone, kTurn},
    {"open: one of each", kOpen, 3, {{3, kCalled}, {12, kOther}}, kContinue},
    {"open: wrong pocket", kOpen, 3, {{3, kOther}}, takes(Group::Solids), kNone, kNoContact},
    {"open: a scratch assigns nothing", kOpen, 3, {{3, kCalled}, {0, kOther}}, kScratch},
    {"open: the 8", kOpen, 8, {{8, kCalled}}, kLose},
    {"open: only the 8 is left", kOpenWithTwoLeft, 3, {{3, kCalled}, {11, kOther}}, takes(Group::Solids)},

    {"own ball", kOnSolids, 3, {{3, kCalled}}, kContinue},
    {"own ball, stripes", kOnStripes, 11, {{11, kCalled}}, kContinue},
    {"a miss", kOnSolids, 3, {}, kTurn},
    {"only the opponent's ball drops", kOnSolids, 3, {{12, kOther}}, kTurn},
    {"the opponent's ball drops first", kOnSolids, 3, {{12, kOther}, {3, kCalled}}, kContinue},
    {"opponent's ball hit first", kOnStripes, 3, {{11, kCalled}}, foul(Foul::OpponentsBallHit)},
    {"8 hit first", kOnSolids, 8, {{3, kCalled}}, foul(Foul::EightBallHit)},
    {"a scratch outranks a bad contact", kOnSolids, 12, {{0, kOther}}, kScratch},
    {"own ball in another pocket", kOnSolids, 3, {{3, kOther}}, kContinue, kNone, kNoContact},
    {"another own ball strays first", kOnSolids, 3, {{5, kOther}, {3, kCalled}}, kContinue, kNone, kNoContact},
    {"another own ball strays later", kOnSolids, 3, {{3, kCalled}, {5, kOther}}, kContinue},
    {"the 8 too early", kOnSolids, 3, {{8, kCalled}}, kLose},
    {"the 8 with the last own ball", kOnLastSolid, 3, {{3, kCalled}, {8, kCalled}}, kLose},

    {"the 8", kOnEight, 8, {{8, kCalled}}, kWin},
    {"the 8 in another pocket", kOnEight, 8, {{8, kOther}}, kWin, kLose},
    {"the 8 and the cue ball", kOnEight, 8, {{8, kCalled}, {0, kOther}}, kLose},
    {"the 8 off the opponent's ball", kOnEight, 12, {{8, kCalled}}, kLose},
    {"the 8 missed", kOnEight, 8, {{12, kCalled}}, kTurn},
    {"a scratch on the 8", kOnEight, 8, {{0, kOther}}, kScratch},
    {"on the 8, the opponent's ball hit", kOnEight, 12, {}, foul(Foul::OpponentsBallHit)},
};
// clang-format on

TEST(Referee, RulesForEveryKindOfClub) {
  for (const Case& each : kCases) {
    // Rulings fall through from rule to rule: for "the 8 in another pocket" they are win, lose and
    // again lose, since the third is empty and takes the second.
    const Ruling eightCalled = each.eightCalled.value_or(each.standard);
    for (const auto& [calls, expected] : {std::pair{CallRule::None, each.standard},
                                          {CallRule::EightBall, eightCalled},
                                          {CallRule::EveryShot, each.allCalled.value_or(eightCalled)}}) {
      Situation before = each.before;
      before.calls = calls;
      // Set under CallRule::None and for breaks too, so judge() must ignore it there: the 8 in
      // pocket 5 still wins without calls.
      before.calledPocket = kCalled;
      std::vector<physics::CushionContact> cushions;
      // The size is read before the push, so the second value runs from 0 to 5 and starts over.
      // The break rows without a potted ball turn on distinct object balls: 9, 3, 12, 3, 5 are
      // four and pass the turn, while three balls and the cue ball are a foul.
      for (const int ball : each.cushioned) cushions.push_back({ball, static_cast<int>(cushions.size()) % 6, 1});
      EXPECT_TRUE(judge(before, {each.firstBall, each.potted, cushions}) == expected)
          << each.name << ", call rule " << static_cast<int>(calls);
    }
  }
}

TEST(Referee, AsksForTheCallsOfTheClub) {
  const auto calls = [](Situation before, int club) {
    before.calls = protocol::callRuleOf(club);
    return std::string(before.mustCallBall() ? "ball " : "") + (before.mustCallPocket() ? "pocket" : "");
  };
  for (int club = 1; club <= protocol::kClubCount; ++club) {
    EXPECT_EQ(calls(kBreak, club), "");
    // Clubs 1 and 2 ask for no calls, 3 and 4 for the pocket of the 8, and those from 5 on for
    // each shot after the break. On the 8 no ball is asked for, since only one can be meant.
    EXPECT_EQ(calls(kOpen, club), club >= 5 ? "ball pocket" : "");
    EXPECT_EQ(calls(kOnLastSolid, club), club >= 5 ? "ball pocket" : "");
    EXPECT_EQ(calls(kOnEight, club), club >= 3 ? "pocket" : "");
  }
}

TEST(MatchTable, AllowsTheCueBallOnlyOnFreeCloth) {
  const MatchTable table;
  const auto allows = [&](double x, double y, bool isBreak) {
    return table.allows(physics::table2physics({x, y}), isBreak);
  };
  EXPECT_TRUE(allows(419, -203, false) && allows(-419, 203, true) && allows(-215, 50, true));
  EXPECT_FALSE(allows(-214, 50, true));
  EXPECT_FALSE(allows(420, 0, false));
  EXPECT_FALSE(allows(0, -204, false));
  EXPECT_FALSE(allows(200, 0, false));
  // Given in physics units, past the conversion. The magnitude of INT32_MIN does not fit an
  // int32_t, so the check must cope with it without wrapping round into the table.
  EXPECT_FALSE(table.allows({INT32_MIN, INT32_MAX}, false));
}

}  // namespace
}  // namespace server
