/*
 * Presses a simulated back key and records which handler of a stack answers. A press runs the
 * newest handler and drops it, except that the last one left stays and answers again.
 */
#include "game/shell/back_key_stack.h"

#include <gmock/gmock.h>

#include "support/engine_rig.h"

namespace rozu {
namespace {

using testing::ElementsAre;

TEST(BackKeyStack, TheNewestAnswersAndTheLastOneStays) {
  support::EngineRig rig;
  const base::Agent agent = rig.host.root().child();
  BackKeyStack stack(agent, rig.host.input());
  std::vector<std::string> heard;
  const auto note = [&heard](std::string what) { return [&heard, what] { heard.push_back(what); }; };
  const auto back = [&] {
    rig.host.input().pressKey(kivo::key::kBack);
    rig.host.input().releaseKey(kivo::key::kBack);
  };

  // Nothing has been set yet, so this press must leave no entry.
  back();
  stack.set(note("quit?"));
  stack.push(note("close the shop"));
  // This handler pushes another while it is running, and the pushed one must survive to answer the
  // next press.
  stack.push([&, dialog = note("close the dialog")] {
    dialog();
    stack.push(note("close what it opened"));
  });
  for (int i = 0; i < 5; ++i) back();
  EXPECT_THAT(heard, ElementsAre("close the dialog", "close what it opened", "close the shop", "quit?", "quit?"));

  stack.push(note("dropped"));
  // set replaces the whole stack, so "dropped" is not heard.
  stack.set(note("menu"));
  back();
  stack.clear();
  back();
  stack.set(note("gone"));
  agent.remove();
  back();
  EXPECT_EQ(heard.back(), "menu");
  // Five entries from the loop and "menu" make six: presses after clear, and after the agent's
  // removal, add nothing.
  EXPECT_EQ(heard.size(), 6);
}

}  // namespace
}  // namespace rozu
