/*
 * Drives presses, moves and releases through a tree of touch nodes and checks which node hears
 * what, and in what order. Newer nodes and newer stages come first, and the gesture then settles
 * as a tap, a hold or a drag, each shutting out the others. catchAll() subscribes one node to
 * these outcomes, so heard would show two of them firing together. Hiding, locking, filters and
 * modal roots are then laid over the same simple areas.
 */
#include "engine/host/input.h"
#include "support/ui_rig.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchTest : public testing::Test, public support::UiRig {
 protected:
  /// 200 x 200 around `centre`.
  TouchNode& area(const Node& parent, Vec2 centre = {}) {
    return ui.touchNode(agent, parent.newNode().setPosition(centre)).withShape(hit::Rect::withSize(200, 200));
  }
  TouchNode& tappable(const Node& parent, const std::string& name, Vec2 centre = {}) {
    return area(parent, centre).catchTap(note(name));
  }
  void catchAll(TouchNode& node) {
    node.catchTap(note("tap")).catchHold().catchDrag().catchTouch();
    node.evHolded.add(note("hold"));
    node.evDragBegin.add(note("begin"));
    node.evDragEnd.add(note("end"));
    // A null touch means that a hold or drag has taken the gesture over. Such an up comes before
    // "hold" or "begin".
    node.evTouchUp.add([this](const TouchEvent* touch) { heard.emplace_back(touch ? "up" : "taken"); });
  }

  static constexpr Vec2 kMiddle{300, 300};
};

TEST(HitShapeTest, RectanglesHoldTheirEdgesAndCirclesDoNot) {
  EXPECT_TRUE(hit::Rect::withSize(20, 10).test({10, -5}));
  EXPECT_FALSE(hit::Rect::withSize(20, 10).test({10.01, 0}));
  // The offset from the centre is (3, 4), exactly 5 long, so the point is on the edge and counts
  // as outside. With 3.9 it is about 4.92 long, inside.
  EXPECT_FALSE((hit::Circle{5, {1, 1}}.test({4, 5})));
  EXPECT_TRUE((hit::Circle{5, {1, 1}}.test({4, 4.9})));
  // A reverted shape flips the result, edge included: the circle now holds its edge, and the
  // rectangle gives it up.
  EXPECT_TRUE((hit::Circle{.radius = 5, .revert = true}.test({3, 4})));
  EXPECT_FALSE((hit::Rect{{0, 0, 4, 4}, true}.test({4, 4})));
}

TEST_F(TouchTest, TapHoldAndDragExcludeEachOther) {
  struct Case {
    Vec2 stray;
    int frames;
    Vec2 then;
    std::vector<std::string> expected;
  };
  // A rest of 29 ticks is still a tap and 32 make a hold, but only if the finger stays close: 3 by
  // 2 holds, 3 by 3 does not. Likewise 20 by 5 is a tap and 20 by 6 a drag. Once a hold has fired,
  // moving 80 away starts no drag.
  const std::vector<Case> cases{
      {{0, 0}, 29, {0, 0}, {"tap", "up"}},    {{3, 2}, 32, {0, 0}, {"taken", "hold"}},
      {{3, 3}, 60, {0, 0}, {"tap", "up"}},    {{0, 0}, 32, {80, 0}, {"taken", "hold"}},
      {{20, -5}, 1, {20, -5}, {"tap", "up"}}, {{20, -6}, 60, {0, 0}, {"taken", "begin", "end"}},
  };
  catchAll(area(stage, kMiddle));
  for (const Case& touch : cases) {
    press(kMiddle);
    moveTo(kMiddle + touch.stray);
    tick(touch.frames);
    moveTo(kMiddle + touch.then);
    release();
    EXPECT_EQ(takeHeard(), touch.expected) << "case " << &touch - cases.data();
  }
}

TEST_F(TouchTest, ATapCaresOnlyWhereItIsReleased) {
  TouchNode& node = tappable(stage, "tap", kMiddle).catchTap(note("second listener"));
  slide(kMiddle, {900, 300});
  release();
  EXPECT_THAT(heard, IsEmpty());

  slide(kMiddle, {900, 300});
  moveTo(kMiddle);
  // Hiding and locking come after the press, and the tap still arrives: these states count when
  // the finger goes down, not when it is lifted.
  node.node().hide();
  stage.lock();
  release();
  EXPECT_THAT(heard, ElementsAre("tap"));
}

TEST_F(TouchTest, TheNewestNodeTakesTheTapButParentsAndOtherRootsStillHearThePress) {
  const auto watch = [this](TouchNode& node, const std::string& name) {
    node.catchTouch().evTouchDown.add(note(name));
  };
  TouchNode& parent = tappable(stage, "parent tap", kMiddle);
  watch(parent, "parent");
  watch(tappable(parent.node(), "elder tap"), "elder");
  watch(tappable(parent.node(), "younger tap"), "younger");
  // The three areas coincide. The younger sibling shuts out the elder, while the parent hears the
  // press as its ancestor, but the tap itself goes to a single node.
  tap(kMiddle);
  EXPECT_THAT(takeHeard(), ElementsAre("younger", "parent", "younger tap"));

  watch(tappable(host.display().newStage2D(), "upper tap", kMiddle), "upper");
  tap(kMiddle);
  EXPECT_THAT(heard, ElementsAre("upper", "younger", "parent", "upper tap"));
}

TEST_F(TouchTest, AModalRootKeepsEveryPressFromTheRootsBelowUntilItIsLocked) {
  TouchNode& below = area(stage, kMiddle);
  catchAll(below);
  const Stage upper = host.display().newStage2D();
  ui.touchNode(agent, upper).setModal();
  // The button spans x from 260 to 460 and the node below from 200 to 400, so the point beside it,
  // at 230, misses the button but would hit the lower node if the modal root let it through.
  const Vec2 button = kMiddle + Vec2{60, 0};
  const Vec2 beside = kMiddle - Vec2{70, 0};
  tappable(upper, "button", button);
  // A drag that starts on the button, and a press beside it: both over the node below.
  slide(button, button + Vec2{0, 60});
  release();
  tap(beside);
  EXPECT_THAT(takeHeard(), ElementsAre("button"));
  EXPECT_EQ(ui.touchTree().tapTarget(beside), nullptr);

  upper.lock();
  // The middle also lies on the button, so locking must take out the button along with the modal
  // barrier.
  slide(kMiddle, kMiddle + Vec2{80, 0});
  release();
  EXPECT_THAT(takeHeard(), ElementsAre("taken", "begin", "end"));
  EXPECT_EQ(ui.touchTree().tapTarget(kMiddle), &below);
}

TEST_F(TouchTest, WhatIsHiddenDisabledScissoredLockedOrOffTheDisplayTakesNoPress) {
  // Scale 2 and offset 100 take the local point (100, 100) to (300, 300), which is kMiddle. The
  // holder is made after the touch node beneath it and must still govern it.
  const Node layer = stage.newNode().setPosition(100, 100).setScale(2);
  tappable(layer, "tap", {100, 100});
  TouchNode& holder = ui.touchNode(agent, layer);
  const std::vector<std::function<void(bool)>> blocks{
      [&](bool on) { layer.setVisible(!on); },
      [&](bool on) { holder.setEnabled(!on); },
      [&](bool on) {
        // kMiddle is at local x 100, on the edge of the wider scissor, which counts as inside. A
        // width of 99 cuts it off.
        holder.withScissor(hit::Rect{{0, 0, on ? 99.0 : 100.0, 100}});
      },
      [&](bool on) { on ? stage.lock() : stage.unlock(); },
      [&](bool on) { ui.touchNode(agent, stage).setEnabled(!on); },
      [&](bool on) { on ? host.display().removeStage(stage) : host.display().addStage(stage); },
      [&](bool on) { on ? ui.touchTree().clearListeners() : ui.touchTree().resetListeners(); },
  };
  for (const auto& block : blocks) {
    for (const bool on : {true, false}) {
      block(on);
      tap(kMiddle);
      EXPECT_EQ(takeHeard().size(), on ? 0U : 1U) << "block " << &block - blocks.data();
    }
  }
}

TEST_F(TouchTest, AFilterRefusesEveryOtherNodeAndNothingFiresAfterTheRefusal) {
  const TouchNode& allowed = tappable(stage, "allowed", {700, 300});
  tappable(stage, "refused", {100, 550});
  TouchNode& holder = area(stage, kMiddle).catchHold().catchDrag();
  holder.evHolded.add(note("hold"));
  holder.evDragBegin.add(note("begin"));

  const base::Connection filter = ui.touchTree().filter({&allowed});
  tap({100, 550});
  tap({700, 300});
  slide(kMiddle, kMiddle, 40);
  slide(kMiddle, {400, 300});
  release();
  EXPECT_THAT(takeHeard(), ElementsAre("allowed"));

  filter.cancel();
  tap({100, 550});
  EXPECT_THAT(heard, ElementsAre("refused"));
}

TEST_F(TouchTest, FingersAreTrackedByIndex) {
  catchAll(area(stage, kMiddle));
  const auto report = [this](TouchKind kind, int index, Vec2 point = kMiddle) {
    host.input().touch({kind, point, host.root().time(), index});
  };
  report(TouchKind::Up, 1);
  report(TouchKind::Down, 2);
  report(TouchKind::Up, 2);
  EXPECT_THAT(heard, IsEmpty()) << "a release without a press, and a second finger";

  report(TouchKind::Down, 1);
  report(TouchKind::Move, 1, {350, 300});
  report(TouchKind::Down, 1);
  EXPECT_THAT(takeHeard(), ElementsAre("taken", "begin", "end")) << "a press ends the touch before it";

  // Finger 1 is still down from the repeated press. Lifting the limit on touch points lets finger
  // 2 tap beside it.
  ui.touchTree().setTouchPointCount(std::nullopt);
  report(TouchKind::Down, 2);
  report(TouchKind::Up, 2);
  EXPECT_THAT(heard, ElementsAre("tap", "up"));
}

TEST_F(TouchTest, VelocityIsSampledOnlyOverALongEnoughTime) {
  std::vector<double> speeds;
  area(stage, kMiddle).catchTouch().evTouching.add([&](const TouchEvent& touch) {
    speeds.push_back(touch.velocity.x);
  });
  host.input().touch({TouchKind::Down, kMiddle, 0});
  // One unit in 0.004 seconds would be 250, but the span is too short and the speed stays 0. At
  // 0.01 seconds it is 5 units from the press, so 500, which the plain tick reports again.
  host.input().touch({TouchKind::Move, {301, 300}, 0.004});
  host.input().touch({TouchKind::Move, {305, 300}, 0.01});
  tick();
  EXPECT_THAT(speeds, ElementsAre(0, 500, 500));
}

TEST_F(TouchTest, ADropTargetStartsAfreshAfterADrop) {
  area(stage, kMiddle).catchDrag().evDragEnd.add(note("end"));
  TouchNode& bin = area(stage, {700, 300}).catchDrop();
  bin.evDropOverBegin.add(note("in"));
  bin.evDropOverring.add(note("over"));
  bin.evDropOverEnd.add(note("out"));
  bin.evDropped.add(note("dropped"));
  for (int drag = 0; drag < 2; ++drag) {
    press(kMiddle);
    // 350 starts the drag, 700 enters the bin, which spans 600 to 800, 500 leaves it, and 710 is a
    // move inside it. The second drag must begin with "in" again.
    for (const double x : {350, 700, 500, 700, 710}) moveTo({x, 300});
    release();
    EXPECT_THAT(takeHeard(), ElementsAre("in", "out", "in", "over", "end", "out", "dropped"));
  }
}

TEST_F(TouchTest, NodesEndWithTheirAgentEvenInMidGesture) {
  const base::Agent overlay = agent.child();
  const Stage own = host.display().newStage2D();
  const Node node = own.newNode();
  TouchNode& touch = ui.touchNode(overlay, node).withShape(hit::ScreenMask{});
  catchAll(touch);
  // Ends the node from inside its own event. The drag then gets no "end", since its listeners go
  // with the agent.
  touch.evDragging.add([&](const TouchEvent&) { overlay.remove(); });
  slide(kMiddle, {600, 300});
  release();
  EXPECT_THAT(heard, ElementsAre("taken", "begin"));
  EXPECT_EQ(ui.touchTree().find(node), nullptr);
  EXPECT_EQ(ui.touchTree().rootCount(), 0U);
}

}  // namespace
}  // namespace kivo
