// Holds the staged challenge tables of the built package to their list, and wins each with the strokes kept for it.

#include "lesson_author/legacy.h"

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/disk.h"
#include "engine/host/files.h"
#include "game/table/rules/legacy_levels.h"
#include "game/table/rules/rule_challenge.h"
#include "lesson_author/margins.h"
#include "physics/geometry.h"
#include "protocol/codec.h"
#include "support/paths.h"

namespace author {
namespace {

using physics::kCueBall;
using rozu::LevelTable;
using rozu::RuleChallenge;
using rozu::Verdict;
using Strokes = std::map<std::string, std::vector<rozu::DemoStep>>;

// GoogleTest builds a new fixture for each test, so the storage directory, the file access and the
// strokes are not shared between tests.
class LegacyTest : public testing::Test {
 protected:
  // Loads every planned table and hands it to `check`, with the plan's key in the trace so that a
  // failure names its table. A fatal ASSERT inside `check` only returns from that call, and the
  // loop goes on with the next table.
  void forEachLevel(const auto& check) const {
    for (const LegacyPlan& plan : legacyPlans()) {
      SCOPED_TRACE(plan.key());
      check(plan, rozu::loadLevel(files, rozu::challengeLevelUri(plan.packageid, plan.levelid)).value());
    }
  }

  // Must stay above `files`, which is built from its path: members are initialised in the order of
  // declaration and destroyed in reverse.
  base::TempDir storage;
  kivo::Files files{support::buildDir() / "res", storage.path()};
  // A missing or unreadable file gives an empty map and no exception here; the replay test then
  // fails on each table for want of strokes.
  Strokes strokes = protocol::fromJson<Strokes>(
                        base::readFile(support::sourceDir() / "tools/lesson_author/legacy_strokes.json").value_or(""))
                        .value_or(Strokes{});
};

TEST_F(LegacyTest, EveryTableKeepsToItsRow) {
  ASSERT_EQ(legacyPlans().size(), 40U);
  forEachLevel([](const LegacyPlan& plan, const LevelTable& level) {
    EXPECT_EQ(std::tuple(level.ball_tot, level.ball_tot_red, level.time, level.pole, level.queue),
              std::tuple(plan.balls, plan.targets, double(plan.time), plan.pole, false));
    EXPECT_EQ(level.RuleRes, rozu::kChallengeRules);
    EXPECT_TRUE(level.judge_map.empty() && level.action.empty());
    EXPECT_EQ(level.ballImage(kCueBall), "res://ani/ball/ball0.png");
    for (int ball = 1; ball < plan.balls; ++ball) {
      // The cue ball has no letter in `images`, so ball 1 reads letter 0.
      const bool red = plan.images.at(static_cast<std::size_t>(ball - 1)) == 'R';
      EXPECT_EQ(level.ballImage(ball), rozu::ballMapUri(red ? 17 : 16)) << ball;
    }

    const std::vector<Spot> parking = parkingSpots(plan.parking);
    // Level 5 of package 1 lists one ball fewer than its plan counts, so the sizes below are
    // lowered by one for it.
    const bool shortOfOne = plan.packageid == 1 && plan.levelid == 5;
    const std::size_t listed = static_cast<std::size_t>(plan.balls - (shortOfOne ? 1 : 0)) + parking.size();
    // The map is a flat list of x and y, two numbers for each listed ball.
    ASSERT_EQ(level.ball_map.size(), 2 * listed);
    EXPECT_TRUE(plan.parking != Parking::Row || listed == 16U);
    for (std::size_t i = 0; i < parking.size(); ++i) {
      // Parked balls close the list. With 16 listed and 10 parked, the first parked one has its x
      // at 2 * (16 - 10 + 0) = 12 and its y at 13.
      const std::size_t at = 2 * (listed - parking.size() + i);
      EXPECT_EQ(Spot(level.ball_map[at], level.ball_map[at + 1]), parking[i]);
    }
    // The plan's layout is held only against the front of the map, as parked balls may follow it.
    const std::vector<double> given(level.ball_map.begin(),
                                    level.ball_map.begin() + static_cast<std::ptrdiff_t>(plan.layout.size()));
    EXPECT_EQ(given, plan.layout);

    const Position start = legacyStart(level);
    const int onCloth = plan.balls - (shortOfOne ? 1 : 0);
    for (int ball = 0; ball < physics::kBallCount; ++ball) {
      // The balls in play are numbered from 0 without gaps, and the parked ones must not appear in
      // the starting position.
      EXPECT_EQ(start.has(ball), ball < onCloth) << ball;
      if (!start.has(ball)) continue;
      EXPECT_THAT(start[ball].real(), testing::AllOf(testing::Ge(-387), testing::Le(415))) << ball;
      EXPECT_THAT(start[ball].imag(), testing::AllOf(testing::Ge(-195), testing::Le(196))) << ball;
      // Looking only at lower numbers compares each pair once and never a ball with itself.
      for (int other = 0; other < ball; ++other) EXPECT_GE(std::abs(start[ball] - start[other]), kBallWidth) << ball;
    }
  });
}

// Replays the strokes through the physics and the rules together. Each stroke starts from the
// position where the one before it ended, so the order of the strokes matters.
TEST_F(LegacyTest, EveryTableIsWonByItsStrokesAndStillWhenTheyAreAimedALittleOff) {
  forEachLevel([this](const LegacyPlan& plan, const LevelTable& level) {
    ASSERT_TRUE(strokes.contains(plan.key()));
    const std::vector<rozu::DemoStep>& steps = strokes.at(plan.key());
    RuleChallenge judge(level);
    Position at = legacyStart(level);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // The recorded cue ball must equal the simulated one exactly. A change in the physics that
      // moves it shows up here, at the first stroke it affects.
      EXPECT_EQ(Spot(steps[i].x0.value(), steps[i].y0.value()), at[kCueBall]) << "stroke " << i;
      const physics::Stroke stroke = steps[i].stroke();
      for (const double off : {-kMouseAim, kMouseAim}) {
        // The slipped stroke is judged on a copy, so the real game goes on as if it had not been
        // played. It may miss the win, but it must neither foul nor lose.
        RuleChallenge slipped = judge;
        EXPECT_THAT(slipped.step(play(at, turned(stroke, off)).result), testing::AnyOf(Verdict::Continue, Verdict::Win))
            << "stroke " << i << " turned " << off;
      }
      const Play played = play(at, stroke);
      const Verdict verdict = judge.step(played.result);
      // The win has to come with the last stroke and no earlier; with three strokes the verdicts
      // are Continue, Continue, Win.
      EXPECT_EQ(verdict, i + 1 == steps.size() ? Verdict::Win : Verdict::Continue) << "stroke " << i;
      at = played.end();
    }
    EXPECT_EQ(judge.state(), RuleChallenge::State::Won);
    EXPECT_EQ(judge.pole(), plan.pole) << "no stroke spent";
  });
}

TEST_F(LegacyTest, TableTwoTwoWinsByItsBlackTargetAndLosesByItsRedObstacle) {
  // 2-2: the black ball is the target and the red one beyond it the obstacle.
  const LevelTable level = rozu::loadLevel(files, rozu::challengeLevelUri(2, 2)).value();
  // Makes up a result without running the physics: the cue ball touches ball 1, then the given
  // balls drop in the order listed.
  const auto shotPotting = [](std::vector<int> balls) {
    physics::ShotResult shot;
    shot.contacts.push_back({.a = 0, .b = 1});
    for (const int ball : balls) shot.potted.push_back({.ball = ball, .pocket = 0});
    return shot;
  };
  RuleChallenge obstacle(level);
  EXPECT_EQ(obstacle.step(shotPotting({2})), Verdict::Lose);
  RuleChallenge scratch(level);
  // Potting the target does not save a shot that also pots the cue ball.
  EXPECT_EQ(scratch.step(shotPotting({1, 0})), Verdict::Lose);
  RuleChallenge miss(level);
  EXPECT_EQ(miss.step(shotPotting({})), Verdict::Foul);
  EXPECT_EQ(miss.state(), RuleChallenge::State::Lost) << "its only stroke is spent";
  RuleChallenge target(level);
  EXPECT_EQ(target.step(shotPotting({1})), Verdict::Win);
}

TEST(LegacyRack, DrawsEveryBallOnceWithTheEightInTheMiddle) {
  // The fixed seed makes the forty racks the same on every run, so the counts at the end cannot
  // fail by chance.
  base::Random random(17);
  std::set<std::vector<double>> racks;
  std::set<bool> solidsFirst;
  for (int load = 0; load < 40; ++load) {
    const LevelTable rack = rozu::legacyRack(random);
    EXPECT_EQ(std::tuple(rack.ball_tot, rack.ball_tot_red, rack.time, rack.pole), std::tuple(16, 15, 600.0, 5));
    EXPECT_EQ(rack.offTable(), 0U);
    racks.insert(rack.ball_map);
    const physics::Layout balls = rack.layout();
    std::map<int, int> spotOf;
    for (int ball = 0; ball < physics::kBallCount; ++ball) {
      // The qualified name is needed because the local map `spotOf` hides the function.
      const Spot at = author::spotOf(balls[static_cast<std::size_t>(ball)]);
      int nearest = 0;
      for (int spot = 0; spot < physics::kBallCount; ++spot) {
        if (std::abs(at - author::spotOf(rozu::kRackSpots[static_cast<std::size_t>(spot)])) <
            std::abs(at - author::spotOf(rozu::kRackSpots[static_cast<std::size_t>(nearest)])))
          nearest = spot;
      }
      // A ball may lie a little off its spot, which is why it is matched to the nearest one and
      // not compared for equality.
      EXPECT_LE(std::abs(at - author::spotOf(rozu::kRackSpots[static_cast<std::size_t>(nearest)])), 0.75);
      spotOf[nearest] = ball;
    }
    // Two balls with the same nearest spot would overwrite each other and leave fewer than 16
    // entries. This has to be checked before the lookups below, since operator[] would add a
    // missing spot as ball 0.
    ASSERT_EQ(spotOf.size(), 16U) << "each spot holds one ball";
    EXPECT_EQ(spotOf[0], kCueBall);
    EXPECT_EQ(spotOf[rozu::kEightSpot], 8);
    solidsFirst.insert(spotOf[1] < 8);
  }
  EXPECT_EQ(racks.size(), 40U) << "every load is a new rack";
  EXPECT_EQ(solidsFirst.size(), 2U) << "both fill patterns occur";
}

}  // namespace
}  // namespace author
