/*
 * Feeds Rule8 with hand-built shot logs, so no physics runs, and checks what it decides. The
 * table-driven test replays a case's earlier shots into a fresh Rule8, then compares the verdict,
 * the state, the player to shoot and player 0's group after the last shot. The second test follows
 * one game and asks which balls the shooter may aim at while the stripes disappear.
 */
#include "game/table/rules/rule8.h"

#include <gtest/gtest.h>

namespace rozu {
namespace {

using State = Rule8::State;

/// A shot that struck `first` (none when 0), dropped these balls and drove those to a cushion.
physics::ShotLog shot(std::vector<int> drops, int first, std::vector<int> cushioned = {}) {
  // Pocket and cushion numbers are all 0, so no expectation below depends on which one was hit.
  // Ball 0 is the cue ball, so as `first` it can stand for no contact and still be a valid drop.
  physics::ShotLog log;
  if (first != 0) log.contacts.push_back({.a = 0, .b = first});
  for (const int ball : drops) log.potted.push_back({.ball = ball, .pocket = 0});
  for (const int ball : cushioned) log.cushions.push_back({.ball = ball, .cushion = 0});
  return log;
}

struct Case {
  const char* what;
  std::vector<physics::ShotLog> before;
  physics::ShotLog shot;
  Verdict verdict;
  State state;
  /// The player to shoot next, and player 0's group.
  int next;
  Rule8::Group group;
};

TEST(Rule8, JudgesEachShotByTheFirstRuleThatApplies) {
  // Each miss hands the table over, so two of them, the first being the break, bring player 0 back
  // with the groups still open.
  const physics::ShotLog miss = shot({}, 3);
  const physics::ShotLog solidsTaken = shot({2}, 2);
  // The dry breaks turn on how many different balls reach a cushion: {0, 4, 9, 4, 0} names three
  // and fouls, {0, 4, 9, 4, 13, 2} names five and passes. In the last three cases a single shot
  // drops 1 to 7, which both assigns and clears the solids, so the eight is due next.
  const std::vector<Case> cases{
      {"the eight on the break wins", {}, shot({8}, 1), Verdict::Win, State::Finish, 0, Rule8::Open},
      {"a ball on the break goes on", {}, shot({3, 12}, 1), Verdict::Continue, State::Open, 0, Rule8::Open},
      {"a dry break that spreads the rack passes",
       {},
       shot({}, 1, {0, 4, 9, 4, 13, 2}),
       Verdict::Turn,
       State::Open,
       1,
       Rule8::Open},
      {"a dry break that drives three balls to a cushion fouls",
       {},
       shot({}, 1, {0, 4, 9, 4, 0}),
       Verdict::Foul,
       State::Open,
       1,
       Rule8::Open},
      {"the cue ball on the break fouls", {}, shot({3, 0}, 3), Verdict::Foul, State::Open, 1, Rule8::Open},
      {"the eight on an open table loses", {miss}, shot({8}, 8), Verdict::Lose, State::Finish, 1, Rule8::Open},
      {"one group's ball decides the groups",
       {miss, miss},
       shot({11}, 11),
       Verdict::Continue,
       State::Game,
       0,
       Rule8::Stripes},
      {"balls of both groups decide nothing",
       {miss, miss},
       shot({1, 9}, 1),
       Verdict::Continue,
       State::Open,
       0,
       Rule8::Open},
      {"a contact on an open table passes", {miss, miss}, miss, Verdict::Turn, State::Open, 1, Rule8::Open},
      {"the eight first on an open table fouls",
       {miss, miss},
       shot({3}, 8),
       Verdict::Foul,
       State::Open,
       1,
       Rule8::Open},
      {"no contact on an open table fouls", {miss, miss}, shot({}, 0), Verdict::Foul, State::Open, 1, Rule8::Open},
      {"an own ball goes on",
       {miss, miss, solidsTaken},
       shot({4}, 4),
       Verdict::Continue,
       State::Game,
       0,
       Rule8::Solids},
      {"the other group first fouls",
       {miss, miss, solidsTaken},
       shot({4}, 12),
       Verdict::Foul,
       State::Game,
       1,
       Rule8::Solids},
      {"the eight first fouls before the group is cleared",
       {miss, miss, solidsTaken},
       shot({}, 8),
       Verdict::Foul,
       State::Game,
       1,
       Rule8::Solids},
      {"a pocketed cue ball fouls",
       {miss, miss, solidsTaken},
       shot({4, 0}, 4),
       Verdict::Foul,
       State::Game,
       1,
       Rule8::Solids},
      {"the eight too early loses",
       {miss, miss, solidsTaken},
       shot({8}, 3),
       Verdict::Lose,
       State::Finish,
       0,
       Rule8::Solids},
      {"the eight after the group wins",
       {miss, miss, shot({1, 2, 3, 4, 5, 6, 7}, 1)},
       shot({8}, 8),
       Verdict::Win,
       State::Finish,
       0,
       Rule8::Solids},
      {"the eight after the group, struck second, loses",
       {miss, miss, shot({1, 2, 3, 4, 5, 6, 7}, 1)},
       shot({8}, 9),
       Verdict::Lose,
       State::Finish,
       0,
       Rule8::Solids},
      {"the eight with the cue ball loses",
       {miss, miss, shot({1, 2, 3, 4, 5, 6, 7}, 1)},
       shot({8, 0}, 8),
       Verdict::Lose,
       State::Finish,
       0,
       Rule8::Solids},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rule8 rules;
    // The call without a shot gives no verdict and leaves the rules in Start, ready for the break.
    EXPECT_EQ(rules.step(), std::nullopt);
    EXPECT_EQ(rules.state(), State::Start);
    // These verdicts go unchecked, so a setup that goes wrong shows only in the expectations after
    // it.
    for (const physics::ShotLog& earlier : c.before) rules.step(earlier);
    EXPECT_EQ(rules.step(c.shot), c.verdict);
    EXPECT_EQ(rules.state(), c.state);
    EXPECT_EQ(rules.current(), c.next);
    EXPECT_EQ(rules.group(0), c.group);
  }
}

TEST(Rule8, AimsAtTheShootersGroupAndAtTheEightOnlyLast) {
  Rule8 rules;
  rules.step();
  EXPECT_TRUE(rules.sight(3));
  EXPECT_TRUE(rules.sight(12));
  EXPECT_FALSE(rules.sight(8));
  rules.step(shot({}, 3));
  rules.step(shot({}, 3));
  // Player 0 is back after two turns without a pot and takes six stripes at once, which leaves
  // only 15.
  rules.step(shot({9, 10, 11, 12, 13, 14}, 9));
  EXPECT_EQ(rules.group(0), Rule8::Stripes);
  EXPECT_EQ(rules.group(1), Rule8::Solids);
  EXPECT_EQ(rules.left(Rule8::Stripes), 1);
  EXPECT_FALSE(rules.sight(3));
  EXPECT_FALSE(rules.sight(8));
  rules.step(shot({15}, 15));
  // The pot of 15 keeps player 0 at the table, so 8 is now the target, 15 is gone and 2 belongs to
  // the other group.
  EXPECT_TRUE(rules.sight(8));
  EXPECT_FALSE(rules.sight(15));
  EXPECT_FALSE(rules.sight(2));
}

}  // namespace
}  // namespace rozu
