/*
 * Plays ready-made animations on a small loaded page and samples them at chosen ticks. The tweens
 * run for one second, or 60 ticks, so tick counts translate directly into fractions of the way.
 * Loops, list flights and the screen flash are followed through to their cancelling or completion,
 * where the checks look for nodes put back to rest and no stage left over.
 */
#include "engine/ui/trailer.h"

#include "support/ui_rig.h"

namespace kivo {
namespace {

using support::CcbNode;
using testing::ElementsAre;

class TrailerTest : public testing::Test, public support::UiRig {
 protected:
  Layout page =
      load({CcbNode("CCNode", "a").at(100, 100), CcbNode("CCNode", "b"), CcbNode("CCNode", "c"),
            CcbNode("CCLabelBMFont", "label"), CcbNode("CCNode", "bar").text("customClass", "gameui.BarView")});
  Widget& widget = page["a"];
  Node node = widget.node();
};

TEST_F(TrailerTest, TweensPassThroughTheirMiddleAndEndAsStated) {
  using namespace trailer;
  const Node back = page.node("b");
  auto& bar = page.get<BarView>("bar");
  const auto x = [&] { return node.x(); };
  const auto width = [&] { return node.scale().x; };
  // Hidden nodes read as negative, so -1 after the fade means that the node was hidden and its
  // alpha put back to 1.
  const auto alpha = [&] { return node.visible() ? node.alpha() : -node.alpha(); };
  struct Case {
    std::function<void()> start;
    std::function<double()> read;
    double afterAQuarter;
    double atTheEnd;
  };
  // A read may join two quantities: in the first case x stays 100 while y goes from 100 to 500, so
  // a quarter gives 100 + 200 = 300. Turning over follows a cosine, with cos 45 degrees = 0.7071.
  // The bar's number moves in whole steps, 1.25 showing as 2. The last case starts from the 5 that
  // the one before it left in the bar, 5 - 4 / 4 = 4, so their order matters.
  const std::vector<Case> cases{
      {[&] { uiNodeMoveTo(agent, widget, 1, {.y = 500}); }, [&] { return node.x() + node.y(); }, 300, 600},
      {[&] { uiNodeMoveFrom(agent, widget, 1, {.x = 0}); }, x, 25, 100},
      {[&] { uiNodeMoveOut(agent, widget, 1, {.x = 0}); }, x, 75, 100},
      {[&] {
         uiNodeMoveToDistance(agent, widget, 1, {40, 0});
       },
       x, 110, 140},
      {[&] {
         moveDistance(agent, node, 1, {40, 0});
       },
       x, 110, 140},
      {[&] {
         uiNodeScaleIn(agent, widget, 1, {5, 5});
       },
       width, 4, 1},
      {[&] {
         uiNodeAppearIn(agent, node, 1, {5, 5});
       },
       [&] { return width() + alpha(); }, 4.25, 2},
      {[&] { scaleOut(agent, node, 1); }, width, 1.5, 3},
      {[&] { uiNodeFadeOut(agent, widget, 1); }, alpha, 0.75, -1},
      {[&] { flash(agent, node, 1); }, alpha, 0.5, 0},
      {[&] { light(agent, node, 1, 5); }, [&] { return node.color().g; }, 4, 1},
      {[&] { rotation(agent, node.setRotation(1), 1, 3); }, [&] { return node.rotation(); }, 1.5, 3},
      {[&] { turnOverX(agent, node, back.setScaleX(0), 1); }, [&] { return width() - back.scale().x; }, 0.7071, -1},
      {[&] { changeBarNumber(agent, bar, 1, 0, 5); }, [&] { return bar.getValue(); }, 2, 5},
      {[&] { barProgress(agent, bar, 1, std::nullopt, 1); }, [&] { return bar.getValue(); }, 4, 1},
  };
  for (const Case& tween : cases) {
    SCOPED_TRACE(&tween - cases.data());
    widget.setPosition({100, 100});
    node.setScale(1).setColor(kWhite).show();
    tween.start();
    // 15 ticks are a quarter of the second, and 46 more make 61, one past the end.
    tick(15);
    EXPECT_NEAR(tween.read(), tween.afterAQuarter, 1e-3);
    tick(46);
    EXPECT_NEAR(tween.read(), tween.atTheEnd, 1e-9);
  }
}

TEST_F(TrailerTest, LoopsKeepTheirPeriodAndTidyUpWhenCancelled) {
  const Node label = page.node("label");
  trailer::uiNodeBreath(agent, widget, 1);
  const auto swap = trailer::uiNodeChangeText(agent, page.get<Label>("label"), "even", "odd", 1);
  const auto shake =
      trailer::shakeInterval(agent, widget, {.interval = 1, .shakeTime = 0.1, .shakeTimes = 2, .amplitude = 2});
  tick(30);
  EXPECT_NEAR(node.alpha(), 1, 1e-9);
  EXPECT_EQ(label.presentation()->plainText(), "odd");
  tick(30);
  EXPECT_NEAR(node.alpha(), 0, 1e-9);
  tick(18);
  EXPECT_NEAR(node.rotation(), 2, 1e-6) << "the peak of the second shake";
  EXPECT_EQ(label.presentation()->plainText(), "even");

  // The shake is stopped at its peak, yet the node must end upright and the label opaque, so
  // cancelling has to undo what was half done.
  swap.cancel();
  shake.cancel();
  tick(48);
  EXPECT_EQ(label.alpha(), 1);
  EXPECT_EQ(node.rotation(), 0);
}

TEST_F(TrailerTest, RowsFlyOneAfterAnotherAndTheRestJustAppear) {
  const std::vector rows{&page["a"], &page["b"], &page["c"]};
  const auto shown = [&] {
    return std::vector{rows[0]->node().visible(), rows[1]->node().visible(), rows[2]->node().visible()};
  };
  // A flight takes one second, starts are half a second apart, and two rows fly. After 15 ticks
  // the first row still has 480 to go, three quarters of 640. The second is under way by tick 45,
  // and the third has appeared by tick 105.
  trailer::listViewMoveIn(agent, ui, rows, 1, 0.5, 2, note("in"));
  tick(15);
  EXPECT_THAT(shown(), ElementsAre(true, false, false));
  EXPECT_NEAR(node.x(), 100 - 480, 1e-6);
  tick(30);
  EXPECT_THAT(shown(), ElementsAre(true, true, false));
  tick(60);
  EXPECT_THAT(shown(), ElementsAre(true, true, true));

  trailer::listViewMoveOut(agent, rows, 0.1, 0.1, 9, note("out"));
  tick(30);
  EXPECT_THAT(shown(), ElementsAre(false, false, false));
  EXPECT_EQ(node.x(), 100);
  EXPECT_THAT(heard, ElementsAre("menu_bar_fly", "in", "out"));
}

TEST_F(TrailerTest, AFlashOfTheScreenNeverStays) {
  const std::size_t stages = host.display().stages().size();
  trailer::flashScreen(agent, host.display(), 0.1, note("over"));
  EXPECT_EQ(host.display().stages().size(), stages + 1);
  tick(7);
  EXPECT_THAT(heard, ElementsAre("over"));

  const base::Agent brief = agent.child();
  trailer::flashScreen(brief, host.display(), 0.1);
  // No tick follows, so the stage must go at once with its agent. The count below also covers the
  // stage of the first flash.
  brief.remove();
  EXPECT_EQ(host.display().stages().size(), stages);
}

}  // namespace
}  // namespace kivo
