// The framework's small modules that the game itself does not use.

#include <sstream>

#include <gmock/gmock.h>

#include "base/wall_clock.h"
#include "engine/framework/director.h"
#include "engine/framework/extras/debug_fps.h"
#include "engine/framework/extras/error_log.h"
#include "engine/framework/extras/flurry_ex.h"
#include "engine/framework/extras/geomatry2d.h"
#include "engine/framework/extras/nodes_turn.h"
#include "engine/framework/extras/queue.h"
#include "support/engine_rig.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Empties the queue it is given, which the checks on an empty queue further down depend on.
std::vector<int> drain(Queue<int>& queue) {
  std::vector<int> out;
  while (!queue.empty()) out.push_back(queue.pop());
  return out;
}

TEST(QueueTest, HandsOutInEitherOrderOrByAComparison) {
  const std::vector<int> mixed{5, 1, 4, 1, 9, 2, 6, 5, 3};
  Queue<int> smallest(Queue<int>::Order::SmallestFirst);
  Queue<int> largest(Queue<int>::Order::LargestFirst);
  // Odd numbers come first, then each group ascends: 9 goes before 2 because 9 % 2 is greater than
  // 2 % 2.
  Queue<int> odd([](const int& a, const int& b) { return a % 2 > b % 2 || (a % 2 == b % 2 && a < b); });
  for (const int n : mixed) {
    smallest.push(n);
    largest.push(n);
    odd.push(n);
  }
  EXPECT_EQ(smallest.top(), 1);
  EXPECT_THAT(drain(smallest), ElementsAre(1, 1, 2, 3, 4, 5, 5, 6, 9));
  EXPECT_THAT(drain(largest), ElementsAre(9, 6, 5, 5, 4, 3, 2, 1, 1));
  EXPECT_THAT(drain(odd), ElementsAre(1, 1, 3, 5, 5, 9, 2, 4, 6));
  // Looking at an empty queue and popping from it both throw, rather than returning a default
  // value.
  EXPECT_THROW((void)smallest.top(), std::out_of_range);
  try {
    smallest.pop();
    FAIL();
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "队列为空!");
  }
}

// The arguments form 3-4-5 triangles, so the exact comparisons hold; the points (1, 1) and (4, 5)
// differ by 3 and 4. The functions ending in 2 give the square, 25.
TEST(Geomatry2dTest, MeasuresAndNormalises) {
  EXPECT_EQ(geomatry2d::magnitude(3, 4), 5);
  EXPECT_EQ(geomatry2d::magnitude2(3, 4), 25);
  EXPECT_EQ(geomatry2d::distance(1, 1, 4, 5), 5);
  EXPECT_EQ(geomatry2d::distance2(1, 1, 4, 5), 25);
  EXPECT_EQ(geomatry2d::normalize(0, -2), (Vec2{0, -1}));
}

class ErrorLogTest : public testing::Test {
 protected:
  // Turns the exception that Log::raise is expected to throw into its message, and gives "not
  // raised" if the call simply returns.
  std::string raise(Log& log, const char* message, const char* traceback) {
    try {
      log.raise(message, traceback);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "not raised";
  }

  support::EngineRig rig;
  base::SteppedClock clock;
};

// The traceback identifies an error, not the message: "bad ball again" comes from table.cpp:10
// like the first error, so it gets ID 1 again and its traceback is not written a second time.
TEST_F(ErrorLogTest, NumbersErrorsByWhereTheyHappenedAndRaisesEachOne) {
  EXPECT_FALSE(rig.files.write(Log::kFile, "the last run"));
  Log log(rig.files, clock, true);
  testing::internal::CaptureStderr();
  EXPECT_EQ(raise(log, "bad ball", "at table.cpp:10"), "bad ball");
  EXPECT_EQ(raise(log, "bad pocket", "at table.cpp:20"), "bad pocket");
  EXPECT_EQ(raise(log, "bad ball again", "at table.cpp:10"), "bad ball again") << "a repeat is raised too";
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_THAT(printed, HasSubstr("ERROR ID:1\nERROR ID:2\nERROR,find the same error,ID:1\n"));

  // Nothing steps the clock in this test, so every entry carries the same stamp.
  const std::string date = "Wed Jan 15 12:00:00 2025";
  // Earlier content stays in front of the new start line. Each entry begins with its line break
  // instead of ending with one, which is why the expected text has none at the end.
  EXPECT_EQ(*rig.files.read(Log::kFile),
            "the last run\n\n---------start:" + date + "--------------------\n" + date + "    ERROR:  bad ball\n" +
                date + "    ERROR ID:1\n" + date + "    at table.cpp:10\n" + date + "    ERROR:  bad pocket\n" + date +
                "    ERROR ID:2\n" + date + "    at table.cpp:20\n" + date + "    ERROR:  bad ball again\n" + date +
                "    ERROR,find the same error,ID:1");
  // Clearing removes the start line as well, and the next write does not bring it back.
  log.clear();
  log.write("fresh");
  EXPECT_EQ(*rig.files.read(Log::kFile), "\n" + date + "    fresh");
}

TEST_F(ErrorLogTest, OnAPhoneOnlyTheConsoleHearsOfIt) {
  // With false as the last argument no log file is created, neither by an error nor by a plain
  // write; the error is still numbered and thrown.
  Log log(rig.files, clock, false);
  testing::internal::CaptureStderr();
  EXPECT_EQ(raise(log, "bad ball", "here"), "bad ball");
  log.write("nothing");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR ID:1\n");
  EXPECT_FALSE(rig.files.exists(Log::kFile));
}

TEST(DebugFpsTest, PrintsTheRateEveryFiveSeconds) {
  support::EngineRig rig;
  const base::Agent agent = rig.host.root().child();
  testing::internal::CaptureStderr();
  const DebugFps fps(agent);
  // Eleven seconds at 60 frames each pass the reports at 5 s and 10 s and stop well before the one
  // at 15 s, hence two lines.
  rig.tick(60 * 11);
  std::istringstream printed(testing::internal::GetCapturedStderr());
  std::string line;
  int lines = 0;
  while (std::getline(printed, line)) {
    ASSERT_TRUE(line.starts_with("FPS:")) << line;
    EXPECT_NEAR(std::stod(line.substr(4)), 60, 0.25);
    ++lines;
  }
  EXPECT_EQ(lines, 2);
}

struct Screen {
  static constexpr std::string_view kName = "ui.mode_select";
};

// Writes calls down in order, keeping the number of parameters rather than their contents.
class FakeFlurry final : public FlurryAgent {
 public:
  void logTimedEvent(std::string_view event, const Parameters& parameters) override {
    heard.push_back(fmt::format("log {} {}", event, parameters.size()));
  }
  void endTimedEvent(std::string_view event) override { heard.push_back(fmt::format("end {}", event)); }

  std::vector<std::string> heard;
};

TEST(FlurryExTest, TimesEachScreenWithTheArgumentsGivenForIt) {
  support::EngineRig rig;
  Director& director = rig.engine.director();
  director.add<Screen>([](const base::Agent&, const Screen&) {});
  FakeFlurry flurry;
  FlurryEx binding(director, flurry);
  // The arguments count for one screen: the first load logs 1 parameter and the second logs 0.
  // Loading the same screen again still ends its first event before starting another.
  binding.args = {{"level", "3"}};
  director.load(Screen{});
  director.load(Screen{});
  EXPECT_THAT(flurry.heard, ElementsAre("log ui.mode_select 1", "end ui.mode_select", "log ui.mode_select 0"));
}

// The nodes sit on an ellipse around (480, 320) with half-axes of 120 and 50. Node 0 starts in
// front at y = 320 + 50 = 370, node 1 at x = 480 + 120 = 600 and node 2 at the back at y = 270,
// darker and smaller.
TEST(NodesTurnTest, TurnsTheRingOnePlaceAndBringsTheNextNodeToTheFront) {
  support::EngineRig rig;
  std::vector<Node> nodes;
  for (int i = 0; i < 4; ++i) nodes.push_back(rig.stage.newNode());
  NodesTurn ring(rig.host.root(), nodes,
                 {.centre = Vec2{480, 320}, .difBrightness = 0.4, .defBBrightness = 0.1, .difScale = 0.4});
  EXPECT_EQ(nodes[0].position(), (Vec2{480, 370}));
  EXPECT_NEAR(nodes[1].x(), 600, 1e-9);
  EXPECT_NEAR(nodes[2].y(), 270, 1e-9);
  EXPECT_NEAR(nodes[0].color().r, 1, 1e-9);
  EXPECT_NEAR(nodes[2].color().r, 0.1, 1e-9);
  EXPECT_NEAR(nodes[2].scale().x, 0.2, 1e-9);
  EXPECT_GT(nodes[0].z(), nodes[1].z());

  ring.turn(true);
  EXPECT_TRUE(ring.moving());
  rig.tick(15);
  // The leaving node fades to about 0.6 midway and must be back at exactly 1 once the turn is
  // over.
  EXPECT_NEAR(nodes[0].alpha(), 0.6, 0.02) << "halfway";
  // With the 15 ticks before, this makes 35, a few more than the turn needs.
  rig.tick(20);
  EXPECT_FALSE(ring.moving());
  EXPECT_EQ(ring.current(), 1);
  EXPECT_NEAR(nodes[1].y(), 370, 1e-9);
  EXPECT_NEAR(nodes[1].color().r, 1, 1e-9);
  // The old front node has moved on to the left end of the ellipse, 480 - 120 = 360.
  EXPECT_NEAR(nodes[0].x(), 360, 1e-9);
  EXPECT_EQ(nodes[0].alpha(), 1);
  // A ring without nodes has no front one, so building it is refused.
  EXPECT_THROW(NodesTurn(rig.host.root(), {}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace kivo
