#include "base/agent.h"

#include <string>

#include <gtest/gtest.h>

namespace base {
namespace {

class AgentTest : public testing::Test {
 protected:
  auto note(const std::string& word) {
    return [this, word](auto&&...) { trace += word; };
  }

  /// Notes a word when it is freed.
  std::shared_ptr<void> tombstone(const std::string& word) { return {nullptr, note(word)}; }

  std::string trace;
  Scheduler scheduler;
  Agent agent = scheduler.root().child();
};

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
  EXPECT_EQ(trace, "destroyed returned inner second first");
}

TEST_F(AgentTest, AnEndedAgentTakesNoWorkAndTheRootNeverEnds) {
  agent.remove();
  Signal<> event;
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
    const ScopedAgent moved = std::move(scoped);
    EXPECT_EQ(trace, "a");
  }
  EXPECT_EQ(trace, "ab");
}

}  // namespace
}  // namespace base
