/*
 * Checks how a level's JSON becomes a LevelTable and how RuleChallenge judges strokes on it. The
 * first tests cover defaults, a round trip through levelToJson and refused input. The others parse
 * a small level, build a RuleChallenge from it and step it with hand-made shot results, comparing
 * verdicts and states. The counts the rule gathers on the way are what starsEarned turns into
 * stars.
 */
#include <gtest/gtest.h>

#include "game/table/rules/rule_challenge.h"
#include "physics/racks.h"

namespace rozu {
namespace {

using State = RuleChallenge::State;

// A refused level makes value() throw, which fails the test before a stroke is judged.
LevelTable level(std::string_view json) { return parseLevel(json).value(); }

/// A shot that struck `first` and dropped these {ball, pocket}.
physics::ShotResult shot(const std::vector<std::pair<int, int>>& drops, int first = 1) {
  physics::ShotResult result;
  // The contact is there even for shot({}), so a "miss" below means that nothing dropped, not that
  // nothing was touched.
  result.contacts.push_back({.a = 0, .b = first});
  for (const auto& [ball, pocket] : drops) result.potted.push_back({.ball = ball, .pocket = pocket});
  return result;
}

TEST(LevelTable, FillsWhatAFileLeavesOut) {
  const LevelTable blank = level("{}");
  EXPECT_EQ(blank.layout(), physics::kDefaultRack);
  EXPECT_EQ(blank.offTable(), 0U);

  const LevelTable small =
      level(R"({"ball_tot": 3, "ball_map": [-216, 0, 216, 0, 5, 5], "ball_res": {"0": "x.png", "2": "y.png"}})");
  EXPECT_EQ(small.layout()[0], (physics::Point{-29491, 0}));
  // Bits 3 to 15 are set: balls 0 to 2 are in play and the other thirteen are off the table.
  EXPECT_EQ(small.offTable(), 0xfff8U);
  EXPECT_EQ(small.ballImage(0), "res://ani/ball/ball0.png");
  EXPECT_EQ(small.ballImage(1), "res://ani/ball/ball1.png");
  EXPECT_EQ(small.ballImage(2), "y.png");
}

TEST(LevelTable, SurvivesBeingWrittenAndRead) {
  LevelTable written = clubTable();
  written.judge_map.emplace_back().inball.emplace();
  written.action.push_back(DemoStep::hit({17039, 56233, 33659, 0, -5}, {70, -4}));
  const LevelTable read = level(levelToJson(written));
  EXPECT_EQ(read.layout(), physics::kClubRack);
  EXPECT_EQ(read.action.at(0).stroke(), written.action[0].stroke());
  EXPECT_TRUE(read.judge_map.at(0).inball) << "an empty list forbids every pot, a missing one none";
}

TEST(LevelTable, RefusesBallsAndPocketsThatDoNotExist) {
  // Balls run from 0 to 15 and pockets from 0 to 5. Three reds in a total of three are refused as
  // well, because the cue ball counts towards `ball_tot`.
  for (const char* json :
       {"", R"({"ball_tot": 17})", R"({"ball_tot": 3, "ball_tot_red": 3})", R"({"judge_map": [{"lockhole": [6]}]})",
        R"({"judge_map": [{"inball": [-1]}]})", R"({"judge_map": [{"position": {"16": {"x": 0, "y": 0, "r": 1}}}]})"}) {
    EXPECT_FALSE(parseLevel(json)) << json;
  }
}

TEST(RuleChallenge, JudgesAFirstStroke) {
  const char* one = R"({"ball_tot_red": 1, "judge_map": [{"inball": [1], "lockhole": [0, 1]}]})";
  const char* two = R"({"ball_tot_red": 2, "judge_map": [{"inball": [2]}, {"inball": [1]}]})";
  const char* nothing = R"({"ball_tot_red": 1, "pole": 2, "judge_map": [{"inball": []}]})";
  // Without a judge_map the red total names the targets: 2 makes balls 1 and 2 targets and ball 3
  // an obstacle, whose pot loses even when both targets fall with it.
  const char* free = R"({"ball_tot_red": 2, "pole": 2})";
  const char* challenge = R"({"ball_tot_red": 3, "pole": 3, "RuleRes": "data.rule.rule_challenge_1_1"})";
  // With `queue` the first contact has to follow the order too: ball 1 dropping after the cue ball
  // struck 2 first loses.
  const char* ordered = R"({"ball_tot_red": 3, "queue": true, "RuleRes": "data.rule.rule_challenge_1_1"})";
  const struct {
    const char* what;
    const char* json;
    physics::ShotResult stroke;
    Verdict verdict;
    // Checked apart from the verdict, since a Foul leaves the game Playing when strokes remain but
    // Lost on the only one.
    State state;
  } cases[] = {
      {"the last target", one, shot({{1, 2}}), Verdict::Win, State::Won},
      {"with the cue ball", one, shot({{1, 2}, {0, 2}}), Verdict::Lose, State::Lost},
      {"with an obstacle", free, shot({{1, 2}, {2, 2}, {3, 2}}), Verdict::Lose, State::Lost},
      {"a locked pocket", one, shot({{1, 0}}), Verdict::Lose, State::Lost},
      {"a miss", one, shot({}), Verdict::Lose, State::Lost},
      {"the step's target", two, shot({{2, 4}}), Verdict::Continue, State::Playing},
      {"a later step's target", two, shot({{1, 4}}), Verdict::Lose, State::Lost},
      {"both at once", two, shot({{1, 4}, {2, 4}}), Verdict::Lose, State::Lost},
      {"nothing asked, nothing potted", nothing, shot({}), Verdict::Turn, State::Playing},
      {"nothing asked, a scratch", nothing, shot({{0, 1}}), Verdict::Lose, State::Lost},
      {"a scratch without a judge", free, shot({{0, 1}}), Verdict::Foul, State::Playing},
      {"a scratch on the only stroke", R"({"ball_tot_red": 1})", shot({{0, 1}}), Verdict::Foul, State::Lost},
      {"a challenge miss", challenge, shot({}), Verdict::Foul, State::Playing},
      {"in order", ordered, shot({{1, 0}}), Verdict::Continue, State::Playing},
      {"out of order", ordered, shot({{2, 0}}, 2), Verdict::Lose, State::Lost},
      {"in order, off another ball", ordered, shot({{1, 0}}, 2), Verdict::Lose, State::Lost},
  };
  for (const auto& each : cases) {
    const LevelTable table = level(each.json);
    RuleChallenge rule(table);
    EXPECT_EQ(rule.step(each.stroke), each.verdict) << each.what;
    EXPECT_EQ(rule.state(), each.state) << each.what;
  }
}

TEST(RuleChallenge, AFoulRepeatsItsStepAndStrokesPastTheLastStepAreStillJudged) {
  // The single step locks pocket 3. The scratch fouls and stays on that step, the pot of ball 1
  // into pocket 2 completes it, and ball 2 may then win through pocket 3 because the list has no
  // entry left to lock it.
  const LevelTable table = level(R"({"ball_tot_red": 2, "pole": 2, "judge_map": [{"lockhole": [3]}]})");
  RuleChallenge rule(table);
  EXPECT_EQ(rule.step(shot({{0, 2}})), Verdict::Foul);
  EXPECT_EQ(rule.hit(), 1);
  EXPECT_EQ(rule.step(shot({{1, 2}})), Verdict::Continue);
  EXPECT_EQ(rule.pole(), 1);
  EXPECT_EQ(rule.step(shot({{2, 3}})), Verdict::Win);
}

TEST(RuleChallenge, CountsTowardTheStars) {
  const LevelTable table = level(
      R"({"ball_tot_red": 1, "time": 12, "judge_map": [{"inball": [1], "position": {"0": {"x": 0, "y": 0, "r": 60}}}]})");
  const auto stars = [&table](double restX, double seconds) {
    RuleChallenge rule(table);
    physics::ShotResult pot = shot({{1, 2}});
    // The level asks the cue ball to rest within 60 of the origin in table units, while a result
    // holds physics units. The conversion has to keep 60 and 60.01 apart.
    pot.map[0] = physics::table2physics({restX, 0});
    rule.step(pot);
    return starsEarned(table, rule.counts(), seconds);
  };
  // Both limits are inclusive. Being late costs one star, but missing the position leaves one star
  // even at 5 of 12 seconds, so speed does not make up for it.
  EXPECT_EQ(stars(60, 12), 3);
  EXPECT_EQ(stars(60, 12.01), 2);
  EXPECT_EQ(stars(60.01, 5), 1);
}

TEST(RuleChallenge, ContactRulesAskForAllBallsOrOne) {
  for (const auto& [word, held] : {std::pair{"and", 0}, std::pair{"or", 1}}) {
    const LevelTable table = level(std::string(R"({"ball_tot_red": 3, "judge_map": [{"inball": [1], "kball": {")") +
                                   word + R"(": [2, 3]}}]})");
    RuleChallenge rule(table);
    // The cue ball touches 2 but not 3, so "and" counts 0 and "or" counts 1. An unmet contact rule
    // does not fail the stroke, and ball 3 is still on the table, hence Continue and not Win.
    EXPECT_EQ(rule.step(shot({{1, 0}, {2, 0}}, 2)), Verdict::Continue) << "a ball of the rule may drop";
    EXPECT_EQ(rule.counts().kballCount, held);
  }
}

}  // namespace
}  // namespace rozu
