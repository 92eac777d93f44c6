/*
 * Tests when a scheduler's tree of agents runs its work, how pausing and removal reach the agents
 * below, and when what they keep is freed. Most tests let callbacks append words to one trace,
 * then tick and compare the order. The last does random work from inside the callbacks and
 * compares the counts of objects kept and freed.
 */
#include "base/agent.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/random.h"

namespace base {
namespace {

class AgentTest : public testing::Test {
 protected:
  // Takes any arguments, so one helper serves as timer, frame callback, listener and deleter; a
  // `shared_ptr` made with a deleter runs it even for a null pointer.
  auto note(const std::string& word) {
    return [this, word](auto&&...) { trace += word; };
  }

  /// Notes a word when it is freed.
  std::shared_ptr<void> tombstone(const std::string& word) { return {nullptr, note(word)}; }

  std::string trace;
  Scheduler scheduler;
  Agent agent = scheduler.root().child();
};

// The first tick runs only the outer timeout. The delay of -1 gains `b` no lead over `a`, and `e`
// comes last although its agent is older than the one behind `d`.
TEST_F(AgentTest, WhatIsAddedInAFrameFirstRunsOnTheNextInOrder) {
  const Agent later = scheduler.root().child();
  agent.setTimeout(0, [&] {
    agent.setTimeout(0, note("a"));
    agent.setTimeout(-1, note("b"));
    agent.onFrame(note("c"));
    agent.child().onFrame(note("d"));
    later.onFrame(note("e"));
  });
  scheduler.tick();
  EXPECT_EQ(trace, "");
  scheduler.tick();
  EXPECT_EQ(trace, "abcde");
}

// A beat of 0.025 s is one and a half frames of a sixtieth: rounded up to whole frames it would
// give 300 beats in 10 s, not 400. The 5 s paused count for nothing, so `late` comes at 10 + 1 s
// of the agent's own time.
TEST_F(AgentTest, TimersKeepTheirBeatAndStopWhileAnAncestorIsPaused) {
  const Agent inner = agent.child();
  int beats = 0;
  inner.setInterval(0.025, [&] { ++beats; });
  inner.setTimeout(11, note("late"));
  scheduler.run(10);
  EXPECT_EQ(beats, 400);

  agent.pause();
  scheduler.run(5);
  agent.resume();
  scheduler.run(1 - kTickStep);
  EXPECT_EQ(trace, "");
  scheduler.tick();
  EXPECT_EQ(trace, "late");
  EXPECT_NEAR(inner.time(), 11, 1e-9);
}

TEST_F(AgentTest, RemovalFromInsideSilencesAtOnceAndFreesAtTheEndOfTheFrame) {
  Signal<> event;
  const Agent inner = agent.child();
  agent.keep(tombstone(" first"));
  agent.keep(tombstone(" second"));
  inner.keep(tombstone(" inner"));
  agent.listen(event, note(" heard"));
  agent.onDestroy([&] {
    trace += "destroyed";
    agent.remove();
    event();
  });
  const auto reply = agent.guard([&](int) { trace += " replied"; });
  inner.onFrame([&, reply](Seconds, Seconds) {
    agent.remove();
    reply(1);
    trace += " returned";
  });
  inner.onFrame(note(" sibling"));

  scheduler.run(1);
  // Removal runs `destroyed` at once, while the guarded reply, the listener and the sibling stay
  // silent. The kept objects wait for the frame's end: the child's goes first, then the agent's
  // own, the last kept before the first.
  EXPECT_EQ(trace, "destroyed returned inner second first");
}

TEST_F(AgentTest, AnEndedAgentTakesNoWorkAndTheRootNeverEnds) {
  agent.remove();
  Signal<> event;
  // Removed, born of a removed one, and never attached: each counts as ended.
  for (const Agent& ended : {agent, agent.child(), Agent()}) {
    EXPECT_FALSE(ended.onFrame(note("frame")).active());
    ended.setTimeout(0, note("timeout"));
    ended.listen(event, note("heard"));
  }
  scheduler.root().remove();
  scheduler.root().setTimeout(0, note("root"));
  event();
  scheduler.run(1);
  EXPECT_EQ(trace, "root");
}

TEST_F(AgentTest, AScopedAgentEndsWhenReplacedOrDestroyed) {
  {
    ScopedAgent scoped = agent.child();
    scoped.onDestroy(note("a"));
    scoped = agent.child();
    scoped.onDestroy(note("b"));
    // The move hands over the duty to end the agent, so `b` is noted once, as `moved` leaves the
    // scope.
    const ScopedAgent moved = std::move(scoped);
    EXPECT_EQ(trace, "a");
  }
  EXPECT_EQ(trace, "ab");
}

/// Random work on a tree of agents, most of it asked for from inside the callbacks of that very tree.
class Storm {
 public:
  explicit Storm(std::uint64_t seed) : random_(seed) {
    for (int i = 0; i < 20; ++i) signals_.push_back(std::make_unique<Signal<>>());
  }

  void frame() {
    // Callbacks act again and firings nest, so without a cap one frame might never finish.
    budget_ = 1000;
    for (int i = 0; i < 20; ++i) act();
    // A signal that goes while agents still listen to it.
    if (random_.between(0, 50) == 0) signals_[random_.next() % signals_.size()] = std::make_unique<Signal<>>();
    // Drops handles, not agents; index 0, the root, stays so that `any` has one to pick.
    if (agents_.size() > 300) agents_.erase(agents_.begin() + 1, agents_.begin() + 150);
    scheduler_.tick();
  }

  /// Ends everything, and answers whether all that the agents kept has been freed.
  bool end() {
    scheduler_.shutDown();
    return *freed_ == kept_;
  }

 private:
  Agent any() { return agents_[random_.next() % agents_.size()]; }
  Signal<>& anySignal() { return *signals_[random_.next() % signals_.size()]; }

  void act() {
    if (budget_ == 0) return;
    --budget_;
    const auto again = [this](auto&&...) { act(); };
    switch (random_.between(0, 10)) {
      case 0:
        agents_.push_back(any().child());
        break;
      case 1:
        any().remove();
        break;
      case 2:
        connections_.push_back(any().onFrame(again));
        break;
      case 3:
        connections_.push_back(any().setTimeout(random_.real(-0.1, 0.2), again));
        break;
      case 4:
        connections_.push_back(any().setInterval(random_.real(0.001, 0.1), again));
        break;
      case 5:
        connections_.push_back(any().onDestroy(again));
        break;
      case 6:
        connections_.push_back(any().listen(anySignal(), again));
        break;
      case 7:
        anySignal()();
        break;
      case 8:
        if (!connections_.empty()) connections_[random_.next() % connections_.size()].cancel();
        break;
      case 9: {
        const Agent agent = any();
        agent.paused() ? agent.resume() : agent.pause();
        break;
      }
      default:
        // Counted whichever agent is picked: one already ended must let the object go too, or
        // `end` finds the counts unequal.
        ++kept_;
        any().keep(std::shared_ptr<void>(nullptr, [freed = freed_](void*) { ++*freed; }));
    }
  }

  Scheduler scheduler_;
  Random random_;
  std::vector<Agent> agents_{scheduler_.root()};
  std::vector<std::unique_ptr<Signal<>>> signals_;
  std::vector<Connection> connections_;
  std::shared_ptr<int> freed_ = std::make_shared<int>();
  int kept_ = 0;
  int budget_ = 0;
};

TEST(AgentStorm, RandomWorkFromInsideBreaksNothingAndFreesAll) {
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    Storm storm(seed);
    for (int frame = 0; frame < 600; ++frame) storm.frame();
    EXPECT_TRUE(storm.end()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace base
