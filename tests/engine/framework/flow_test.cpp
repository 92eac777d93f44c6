/*
 * Checks the callback flows and the timed transitions that screens use to put steps in sequence.
 * The flows pass a done callback to each step and report an error or the values at the end; the
 * series kinds also take an agent, whose scheduler supplies the frame between steps. Transitions
 * run on an agent too, so pausing or removing it holds or ends them.
 */
#include <gmock/gmock.h>

#include "engine/framework/async.h"
#include "engine/framework/transition.h"
#include "samples.h"
#include "support/engine_rig.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using Values = std::vector<std::optional<int>>;

// Only the first step runs inside the call. The second waits for the tick because the first
// answered immediately, whereas its own late answer runs the third step and the final report at
// once. A second answer from the same step throws.
TEST(Async, ASeriesTakesAFrameAfterAnImmediateStepAndNoneAfterALateOne) {
  base::Scheduler scheduler;
  std::string trace;
  std::optional<async::Done> late;
  const auto immediate = [&trace](const async::Done& done) {
    trace += 'i';
    done();
  };
  async::series(scheduler.root(), {immediate, [&](const async::Done& done) { late = done; }, immediate},
                [&](const async::Error& error) { trace += error.value_or("."); });
  EXPECT_FALSE(late);
  scheduler.tick();
  EXPECT_EQ(trace, "i");
  late.value()();
  EXPECT_EQ(trace, "ii.");
  EXPECT_EQ(samples::errorOf(*late), "Callback was already called.");
}

TEST(Async, ASeriesStopsAtTheFirstErrorWithTheValuesSoFar) {
  base::Scheduler scheduler;
  std::vector<Values> reports;
  // Item 2 fails but its value 20 is kept, and item 3 never starts, so its slot stays empty: 10,
  // 20, nothing.
  async::mapSeries<int>(
      scheduler.root(), std::vector{1, 2, 3},
      [](int item, const auto& done) { done(item == 2 ? async::Error("two") : std::nullopt, item * 10); },
      [&](const async::Error& error, const Values& values) {
        EXPECT_EQ(error, "two");
        reports.push_back(values);
      });
  scheduler.run(1);
  EXPECT_THAT(reports, ElementsAre(Values{10, 20, std::nullopt}));
}

TEST(Async, ParallelFlowsStartEverythingAndReportOnce) {
  std::vector<std::function<void()>> answers;
  Values results;
  async::map<int>(
      std::vector{1, 2}, [&](int item, const auto& done) { answers.push_back([=] { done({}, item); }); },
      [&](const async::Error&, const Values& values) { results = values; });
  // Answering in reverse shows that nothing is reported until the last answer and that values keep
  // the order of the items.
  answers.at(1)();
  EXPECT_TRUE(results.empty());
  answers.at(0)();
  EXPECT_EQ(results, (Values{1, 2}));

  std::string trace;
  const auto note = [&trace](const async::Error& error) { trace += error.value_or("."); };
  // All three items start even though b fails; the report "!" comes right then, and the error from
  // c is not reported again.
  async::each(
      std::vector{'a', 'b', 'c'},
      [&](char item, const async::Done& done) {
        trace += item;
        done(item == 'a' ? std::nullopt : async::Error("!"));
      },
      note);
  async::parallel({}, note);
  // Empty input reports success at once, which works even with a default-constructed agent.
  async::eachSeries(
      base::Agent(), std::vector<int>(), [](int, const async::Done&) {}, note);
  EXPECT_EQ(trace, "ab!c..");
}

TEST(Transition, RunsFromTheNextFrameToTheExactEnd) {
  support::EngineRig rig;
  const Node node = rig.stage.newNode().setPosition(10, 0);
  int ended = 0;
  transition::change(rig.host.root(), node, 0.5, &Node::setAlpha, 0, 0.7, [&] { ++ended; });
  transition::moveTo(rig.host.root(), node, 0.5, {30, 8});
  // Creating a transition does not touch the node; the start value 0 is applied from the next
  // frame on.
  EXPECT_EQ(node.alpha(), 1);
  // 15 ticks are 0.25 s, half of the 0.5 s: alpha is 0.7 / 2 = 0.35 and x is midway between 10 and
  // 30.
  rig.tick(15);
  EXPECT_NEAR(node.alpha(), 0.35, 1e-9);
  EXPECT_NEAR(node.x(), 20, 1e-9);
  rig.tick(15);
  EXPECT_EQ(node.alpha(), 0.7);
  EXPECT_EQ(node.position(), (Vec2{30, 8}));
  rig.tick(5);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(transition::interManager([](double u) { return u * u; }, 2)(1, 5, 0.25), 2);
}

TEST(Transition, FollowsItsAgentAndEndsSilently) {
  base::Scheduler scheduler;
  const base::Agent agent = scheduler.root().child();
  std::vector<double> seen;
  const auto record = [&seen](double progress) { seen.push_back(progress); };
  const auto never = [] { ADD_FAILURE(); };

  // A period of zero length still waits for a frame of its agent, then records progress 1 once.
  transition::timePeriod(agent, 0, record);
  transition::timePeriod(agent, 0, record, never).cancel();
  transition::timePeriod(
      agent, 1, [](double) {}, never);
  agent.pause();
  scheduler.run(2);
  EXPECT_TRUE(seen.empty());
  agent.resume();
  scheduler.run(0.5);
  // The one-second period is half done here, and removing the agent must keep its end callback
  // from running.
  agent.remove();
  scheduler.run(2);
  EXPECT_THAT(seen, ElementsAre(1));
}

}  // namespace
}  // namespace kivo
