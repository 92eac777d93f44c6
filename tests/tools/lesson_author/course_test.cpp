// Holds the lessons of the built package to what the game and a player rely on.

#include "game/table/rules/course.h"

#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/disk.h"
#include "engine/host/files.h"
#include "game/table/rules/rule_challenge.h"
#include "lesson_author/draft.h"
#include "lesson_author/margins.h"
#include "lesson_author/search.h"
#include "lesson_author/tips.h"
#include "physics/geometry.h"
#include "protocol/config/configs.h"
#include "support/paths.h"

namespace author {
namespace {

using physics::kBallCount;
using physics::kCueBall;
using rozu::JudgeStep;
using rozu::LessonRow;
using rozu::LevelTable;

/// One step of the physics' positions, in pixels.
constexpr double kGrain = static_cast<double>(physics::VScale) / physics::ONE;

// Reads the lessons from the built package, so the resources must be built before these tests run,
// and a changed lesson is seen only after a new build.
class CourseTest : public testing::Test {
 protected:
  /// Calls `check(row, table)` for every lesson.
  void forEachLesson(const auto& check) const {
    // If lesson 1_1 were not found, this would run no check at all and the test would pass. The
    // count of 87 lessons in the catalogue test catches that.
    for (const LessonRow* row = course.find(1, 1); row != nullptr; row = course.after(*row)) {
      SCOPED_TRACE(fmt::format("{}_{} {}", row->packageid, row->levelid, row->txt_levelname));
      check(*row, rozu::loadLevel(files, rozu::schoolLevelUri(row->packageid, row->levelid)).value());
    }
  }

  /// These were recorded in the editor, and their circles drawn near the cue ball's rest rather than around it.
  static bool byHand(const LessonRow& row) {
    return std::set<std::pair<int, int>>{{1, 1}, {2, 5}, {7, 7}}.contains({row.packageid, row.levelid});
  }

  // Declared before `files`, which needs its path, and `course` comes last because it reads
  // through `files`.
  base::TempDir storage;
  kivo::Files files{support::buildDir() / "res", storage.path()};
  rozu::Course course{files};
};

// Checks the start of a table: the cue ball and all targets are in play, any other ball is in play
// or parked, and the balls in play lie on the cloth without overlapping.
void expectSoundBalls(const LevelTable& level) {
  EXPECT_EQ(std::tuple(level.ball_tot, level.pole, level.queue, level.current), std::tuple(16, 1, false, 0));
  // An x and a y for each of the 16 balls. This asserts, since the code below relies on the full
  // size.
  ASSERT_EQ(level.ball_map.size(), 32U);
  // Compared with exactly 0: a coordinate between two steps would be rounded by the physics, and
  // the ball would not start where the file says.
  for (const double coordinate : level.ball_map) EXPECT_EQ(std::fmod(coordinate, kGrain), 0) << coordinate;

  const Position start{level.layout(), level.ball_map_flag};
  for (int ball = 0; ball < kBallCount; ++ball) {
    const bool parked = std::abs(start[ball] - spotOf(rozu::parkedSpot(ball))) < kGrain;
    EXPECT_EQ(start.has(ball), !parked) << ball;
    // Only a ball numbered above ball_tot_red may be parked. With two targets, balls 0, 1 and 2
    // must be in play, while 3 and up may be obstacles or parked.
    EXPECT_TRUE(!parked || ball > level.ball_tot_red) << ball;
    if (parked) continue;
    EXPECT_LE(std::abs(start[ball].real()), physics::kPlacementHalfSize.x + kGrain) << ball;
    EXPECT_LE(std::abs(start[ball].imag()), physics::kPlacementHalfSize.y + kGrain) << ball;
    // Looking only at lower numbers compares each pair once. Spots are complex numbers, so the
    // absolute value of a difference is the distance between centres.
    for (int other = 0; other < ball; ++other) EXPECT_GE(std::abs(start[ball] - start[other]), kBallWidth) << ball;
  }
}

// The multiset keeps duplicates. With three targets, steps naming {1,2} and {3} pass; {1}, {1} and
// {3} have the right total but fail on the counts of 1 and 2. The total also rules out numbers
// that are no target.
void expectEachTargetOnce(const LevelTable& level) {
  std::multiset<int> named;
  for (const JudgeStep& step : level.judge_map) {
    EXPECT_THAT(step.inball.value(), testing::SizeIs(testing::AnyOf(1, 2)));
    named.insert(step.inball->begin(), step.inball->end());
  }
  EXPECT_EQ(std::ssize(named), level.ball_tot_red);
  for (int ball = 1; ball <= level.ball_tot_red; ++ball) EXPECT_EQ(named.count(ball), 1U) << ball;
}

// Replays the recorded strokes of each lesson and feeds the results to the game's own judge, which
// must stay undecided until the last stroke and then report a win.
TEST_F(CourseTest, EveryTableIsSoundAndItsStrokesWinThreeStars) {
  forEachLesson([](const LessonRow& row, const LevelTable& level) {
    expectSoundBalls(level);
    expectEachTargetOnce(level);
    // A failed assertion leaves only this lambda, so the remaining lessons are still checked.
    ASSERT_EQ(level.action.size(), level.judge_map.size());

    rozu::RuleChallenge judge(level);
    double seconds = 0;
    for (std::size_t i = 0; const Play& played : replay(level)) {
      const rozu::DemoStep& recorded = level.action[i];
      // The increment must come after `action[i]` has been read. From here on `i` is one ahead, so
      // the messages count steps from 1.
      const JudgeStep& step = level.judge_map[i++];
      EXPECT_EQ(recorded.type, "HIT");
      // Compared exactly: each recorded stroke must start where the cue ball really lies at that
      // point of the replay.
      EXPECT_EQ(Spot(recorded.x0.value(), recorded.y0.value()), played.start[kCueBall]);
      ASSERT_EQ(step.position.size(), 1U);
      if (!byHand(row)) {
        // The circle is centred on the very spot where the replay leaves the cue ball, so any
        // change in the physics that moves this spot shows up here.
        EXPECT_EQ(spotOf(step.position.at(kCueBall).centre()), played.rest());
        EXPECT_TRUE(circleOnCloth(played.rest(), step.position.at(kCueBall).r)) << "step " << i;
      }
      EXPECT_EQ(step.lockhole, JudgeStep::recorded(played.result, 0).lockhole);
      EXPECT_EQ(judge.state(), rozu::RuleChallenge::State::Playing);
      judge.step(played.result);
      // The least that setting up a stroke takes.
      seconds += played.seconds() + 2.5;
    }
    EXPECT_EQ(judge.state(), rozu::RuleChallenge::State::Won);
    // The time includes 2.5 seconds a stroke on top of the rolling, so a lesson of three strokes
    // must leave 7.5 seconds to spare for three stars.
    EXPECT_EQ(rozu::starsEarned(level, judge.counts(), seconds), 3) << seconds << " s";
  });
}

TEST_F(CourseTest, AStrokeThatIsAPixelOrThreePercentOffStillPasses) {
  forEachLesson([](const LessonRow& row, const LevelTable& level) {
    for (std::size_t i = 0; const Play& played : replay(level)) {
      const JudgeStep& step = level.judge_map[i++];
      const physics::Stroke& stroke = played.stroke;
      // One slip at a time, and each from the recorded start, so errors neither combine nor carry
      // over to the next stroke.
      for (const auto& slip :
           {turned(stroke, -kMouseAim), turned(stroke, kMouseAim), scaled(stroke, 0.97), scaled(stroke, 1.03)}) {
        const Play slipped = play(played.start, slip);
        // Lessons made by hand have circles that are not centred on the rest, so they are held to
        // `passes` and the others to `masters`.
        EXPECT_TRUE(byHand(row) ? slipped.passes(step) : slipped.masters(step)) << "step " << i;
      }
    }
  });
}

TEST_F(CourseTest, SpinIsNeededAndBanksHaveNoDirectLine) {
  forEachLesson([](const LessonRow& row, const LevelTable& level) {
    const std::vector<Play> plays = replay(level);
    for (std::size_t i = 0; const Play& played : plays) {
      const Spot plainRest = play(played.start, withSpin(played.stroke, 0, 0)).rest();
      // Without spin the cue ball must miss the circle if the stroke has a `ty`, and must still
      // reach it if not. A lesson that asks for spin therefore can't be solved by a plain stroke
      // of the same aim and power.
      const bool inside = level.judge_map[i++].position.at(kCueBall).holds({plainRest.real(), plainRest.imag()});
      EXPECT_EQ(inside, played.stroke.ty == 0) << "step " << i;
    }
    const auto named = [&](std::string_view word) { return row.txt_levelname.find(word) != std::string::npos; };
    if (!named("Bank")) return;
    // The order of the tests matters: a name with "Triple" wants 3 cushions, one with "Double" 2,
    // and any other "Bank" 1. Only the lesson's first stroke is looked at.
    EXPECT_EQ(plays.front().cushions(), named("Triple") ? 3 : named("Double") ? 2 : 1);
    for (const Play& other : shortcuts(plays.front(), level.judge_map.front())) EXPECT_GT(other.cushions(), 0);
  });
}

// Lists, by package and level, the pockets left open in steps with two targets. The whole map is
// compared, so a lesson that gains or loses such a step fails as well as one whose pockets change.
TEST_F(CourseTest, TwoTargetStrokesOpenTheirPockets) {
  const std::map<std::string, std::vector<int>> expected{
      {"2_13", {2}},   {"3_15", {0, 1}}, {"5_7", {4, 5}}, {"6_1", {1, 2}}, {"6_3", {0, 2}},
      {"7_4", {0, 2}}, {"7_6", {1, 2}},  {"7_7", {2, 4}}, {"7_8", {2, 3}}, {"7_9", {2, 5}},
  };
  std::map<std::string, std::vector<int>> open;
  forEachLesson([&](const LessonRow& row, const LevelTable& level) {
    for (const JudgeStep& step : level.judge_map) {
      if (step.inball->size() < 2) continue;
      // Creates the entry even if every pocket turns out to be locked, so that case appears as an
      // empty list and fails the comparison.
      std::vector<int>& pockets = open[fmt::format("{}_{}", row.packageid, row.levelid)];
      for (int pocket = 0; pocket < physics::kPocketCount; ++pocket) {
        if (std::ranges::count(step.lockhole, pocket) == 0) pockets.push_back(pocket);
      }
    }
  });
  EXPECT_EQ(open, expected);
}

TEST_F(CourseTest, TheCatalogueAndTheTipsFollowTheTables) {
  int lessons = 0;
  std::size_t tips = 0;
  std::set<std::vector<double>> layouts;
  forEachLesson([&](const LessonRow& row, const LevelTable& level) {
    EXPECT_EQ(row.id, ++lessons);
    // Compares addresses: find must return the very row that the walk through the course has
    // reached.
    EXPECT_EQ(course.find(row.packageid, row.levelid), &row);
    EXPECT_EQ(std::tuple(row.balls(), row.circles(), row.seconds()),
              std::tuple(level.requiredBalls(), level.judge_map.size(), level.time));
    // The first lesson may need no stars, the tenth at most 2 * 9 = 18.
    EXPECT_LE(row.starsNeeded(), 2 * (row.id - 1)) << "two stars a lesson must carry a player through the course";
    layouts.insert(level.ball_map);

    // The tips are worked out anew from the replay, so a table that changes without its texts
    // fails here.
    std::vector<std::string> expected;
    for (const Play& played : replay(level)) expected.push_back(tipFor(played));
    EXPECT_EQ(course.texts(row).steptips, expected);
    // Two line breaks, so three lines at most.
    for (const std::string& tip : expected) EXPECT_LE(std::ranges::count(tip, '\n'), 2) << tip;
    tips += expected.size();
  });
  EXPECT_EQ(lessons, 87);
  EXPECT_EQ(tips, 126U);
  EXPECT_EQ(layouts.size(), 84U) << "only the three reviews repeat a table";

  // The school's configuration comes from the same package and must agree with the course on the
  // number of chapters, the lessons in each and the stars that open it.
  const auto school = protocol::loadConfigsFrom(support::buildDir() / "res").school;
  ASSERT_EQ(std::ssize(course.chapters()), school.packCount());
  for (const rozu::ChapterRow& chapter : course.chapters()) {
    EXPECT_EQ(std::ssize(chapter.lessons), school.lessonsIn(chapter.packageid));
    EXPECT_EQ(chapter.lockcfg, school.starsToOpen(chapter.packageid));
  }
}

// The cases sit on either side of the limit: 332 + 100 = 432 across and 116 + 100 = 216 down just
// touch the rails, and one pixel more in either direction is refused.
TEST(LessonSearch, KeepsACircleOnTheCloth) {
  struct Case {
    Spot centre;
    double radius;
    bool onCloth;
  };
  for (const auto& [centre, radius, onCloth] : {
           Case{{0, 0}, 100, true}, Case{{332, 116}, 100, true},  // touching two rails
           Case{{333, 0}, 100, false},                            // over the end rail
           Case{{-200, -117}, 100, false},                        // over a long rail
           Case{{412, 180}, 20, false},                           // in the mouth of a corner pocket
           Case{{0, 195}, 20, false},                             // over the hole of a middle pocket
           Case{{60, 195}, 20, true},                             // beside it
       }) {
    EXPECT_EQ(circleOnCloth(centre, radius), onCloth) << centre << " r " << radius;
  }
}

// Checks what the found table does and not where its balls lie, so a search that arrives at
// another table still passes if that table fits the brief.
TEST(LessonSearch, FindsATableToItsBrief) {
  const StepPlan draw{
      .balls = {1}, .pockets = {3}, .radius = 70, .spin = Spin::Back, .cut = 5, .rails = 0, .power = {{0.3, 0.6}}};
  const std::optional<LevelTable> level = searchLesson({.time = 15, .obstacles = {9, 10}, .steps = {draw}}, 1);
  ASSERT_TRUE(level);
  expectSoundBalls(*level);
  const Play played = replay(*level).front();
  EXPECT_EQ(played.result.pocketOf(1), 3);
  EXPECT_TRUE(played.masters(level->judge_map.front()));
  EXPECT_THAT(tipFor(played), testing::AllOf(testing::HasSubstr("bottom right"), testing::HasSubstr("Back spin")));
}

TEST(LessonSearch, SendsTheCueBallFromTheFirstBallOntoTheSecond) {
  // Across the table into the two middle pockets, which the second ball takes only from straight on.
  const StepPlan draw{.balls = {1, 2},
                      .pockets = {0, 1},
                      .radius = 100,
                      .spin = Spin::Back,
                      .reach = 40,
                      .carry = 230,
                      .wait = 200,
                      .power = {{0.3, 1}}};
  const std::optional<LevelTable> level = searchLesson({.time = 25, .steps = {draw}}, 1);
  ASSERT_TRUE(level);
  expectSoundBalls(*level);
  const Play played = replay(*level).front();
  EXPECT_TRUE(played.masters(level->judge_map.front()));
  const std::optional<int> second = played.result.pocketOf(2);
  ASSERT_TRUE(second);
  // Either ball may take either pocket, hence the sets. If ball 1 is not potted, the -1 makes them
  // differ instead of throwing.
  EXPECT_EQ(std::set({played.result.pocketOf(1).value_or(-1), *second}), std::set({0, 1}));
  // How far the second ball lies from the pocket it falls into. The plan asks for 200, and 140 to
  // 260 is accepted.
  const double waits = std::abs(played.start[2] - spotOf(physics::hole.at(static_cast<std::size_t>(*second)).centre));
  EXPECT_NEAR(waits, 200, 60);
}

}  // namespace
}  // namespace author
