/*
 * Steps two animations frame by frame: a counting number with a pulsing scale, and a node moved
 * along an easing curve. Both must end exactly on their target.
 */
#include "game/shell/tweens.h"

#include "support/engine_rig.h"

namespace rozu {
namespace {

TEST(Tweens, ACountTakesFiftyFramesAndEndsExactly) {
  base::Scheduler scheduler;
  std::vector<std::pair<std::int64_t, double>> steps;
  updateText(scheduler.root(), 0, 7, [&](std::int64_t value, double scale) { steps.emplace_back(value, scale); });
  scheduler.run(2);
  ASSERT_EQ(steps.size(), 50U);
  EXPECT_EQ(steps[0].first, 1);
  EXPECT_NEAR(steps[0].second, 1.075, 1e-9);
  EXPECT_NEAR(steps[4].second, 1.4583, 1e-4);
  EXPECT_EQ(steps[49], (std::pair<std::int64_t, double>{7, 1}));
}

TEST(Tweens, MovesStartAtOnceAndRunBackwardsAlongTheSameCurve) {
  support::EngineRig rig;
  const kivo::Node node = rig.stage.newNode().hide();
  bool ended = false;
  transition_moves(rig.host.root(), {{node, &kivo::Node::setX, 100, 500, [](double t) { return t * t; }}},
                   {.time = 1, .anti = true, .show = true}, [&] { ended = true; });
  EXPECT_TRUE(node.visible());
  // Already at the far end before the first tick.
  EXPECT_EQ(node.x(), 500);
  rig.tick(30);
  // Backwards, half the time leaves t = 0.5 on the same curve: 100 + 400 * 0.25 = 200. Easing
  // afresh from 500 would give 400.
  EXPECT_NEAR(node.x(), 200, 1e-6);
  rig.tick(31);
  EXPECT_EQ(node.x(), 100);
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace rozu
