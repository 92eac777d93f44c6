/*
 * Checks the scene tree through its handles: sibling order, removal, stage lifetime, touch locks,
 * coordinate conversion, readable texts, wrapping and sprite playback. The scene tests change the
 * fixture's stage and read the result back through the same handles. The sprite tests start from
 * one looping sprite and move time on by running the host's scheduler, so an expected frame
 * follows from the time run so far in that test.
 */
#include <numbers>

#include "host_fixture.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using SceneTest = HostTest;

TEST_F(SceneTest, SiblingsGoByZThenByAge) {
  const Node a = stage.newNode();
  const Node b = stage.newNode();
  const Node c = stage.newNode();
  a.setZ(1);
  EXPECT_THAT(stage.children(), ElementsAre(b, c, a));
  a.setZ(0);
  EXPECT_THAT(stage.children(), ElementsAre(a, b, c));
  c.sendToBack();
  b.sendToBack();
  EXPECT_THAT(stage.children(), ElementsAre(b, c, a));
  // Going to the front reorders among nodes of equal z, so a stays first at -1 while b passes c at
  // 0.
  a.setZ(-1).bringToFront();
  b.bringToFront();
  EXPECT_THAT(stage.children(), ElementsAre(a, c, b));
}

TEST_F(SceneTest, RemovedAndDefaultHandlesAreHarmless) {
  const Node parent = stage.newNode();
  const auto text = parent.newNode().newNativeText("gone", 12);
  parent.remove();
  text->setText("still harmless");

  for (const Node& node : {Node(text), Node(), Node(Stage())}) {
    node.setPosition(1, 2).setZ(3).sendToBack().addClip({}).setAnchor({}).changeAction("x").show().remove();
    EXPECT_FALSE(node.alive() || node.visible() || node.showing() || node.parent().alive() || node.stage().alive());
    EXPECT_FALSE(node.newImage("res://none.png").alive());
  }
  EXPECT_TRUE(stage.children().empty());
}

TEST_F(SceneTest, APresentationMayRemoveNodesAsItIsDestroyed) {
  const Node parent = stage.newNode();
  const Node sibling = stage.newNode();
  // A shared_ptr made from null with a deleter still calls it when the last owner goes. So this
  // runs as the Drawing's callback is destroyed, in the middle of removeChildren().
  const auto removing = [parent, sibling](void*) {
    parent.remove();
    sibling.remove();
  };
  parent.newNode().add<Drawing>([guard = std::shared_ptr<void>(nullptr, removing)](Canvas&) {});
  stage.removeChildren();
  EXPECT_FALSE(sibling.alive());
}

TEST_F(SceneTest, AStageLivesWhileShownOrHeld) {
  Display& display = host.display();
  const Node onHeld = stage.newNode();
  // The stage's handle is a temporary and a node does not keep its stage alive, so after
  // clearStages() nothing holds this one.
  const Node onDropped = display.newStage2D().newNode();
  display.clearStages();
  EXPECT_FALSE(onDropped.alive());
  EXPECT_TRUE(onHeld.alive());
  EXPECT_FALSE(onHeld.showing());

  const Stage other = display.newStage2D();
  display.addStage(stage);
  // Adding a stage that is already shown moves it to the end: {other, stage} becomes {stage,
  // other}, without a duplicate.
  display.addStage(display.stages().front());
  EXPECT_THAT(display.stages(), ElementsAre(stage, other));
  EXPECT_TRUE(onHeld.showing());

  stage.remove();
  display.addStage(stage);
  EXPECT_THAT(display.stages(), ElementsAre(other));
}

TEST_F(SceneTest, HandlesOutliveTheirHost) {
  auto other = std::make_unique<Host>(files);
  const Stage held = other->display().newStage2D();
  other->display().clearStages();
  other.reset();
  EXPECT_FALSE(held.onDisplay() || held.newImage("res://none.png").alive());
}

TEST_F(SceneTest, LocksNestAndForgetAnUnlockTooMany) {
  // If this counted as -1, the two locks and one unlock below would come to 0 and touch would be
  // enabled too early.
  stage.unlock();
  stage.lock();
  stage.lock();
  stage.unlock();
  EXPECT_FALSE(stage.touchEnabled());
  stage.unlock();
  EXPECT_TRUE(stage.touchEnabled());
}

TEST_F(SceneTest, ConvertsThroughNodesStageCameraAndContentArea) {
  host.display().setContentSize({100, 50});
  host.display().setStageCamera(Camera{{40, 25}, {100, 50}});
  const Stage world = host.display().newStage2D();
  world.setPosition(0, 5);
  const Node node = world.newNode().setPosition(30, 10).setRotation(std::numbers::pi / 2).newNode().setScale(-2, 1);

  // (1, 3) scales to (-2, 3), turns to (-3, -2) and moves to (27, 8). The stage's position makes
  // that (27, 13), the camera's left edge at 40 - 50 = -10 makes it (37, 13), and the screen
  // doubles it to (74, 26).
  EXPECT_THAT(node.localToWorld({1, 3}), IsAt(27, 8));
  EXPECT_THAT(node.localToScreen({1, 3}), IsAt(74, 26));
  EXPECT_THAT(node.screenToLocal({74, 26}), IsAt(1, 3));
  EXPECT_THAT(world.screenToWorld({74, 26}), IsAt(27, 8));
  EXPECT_EQ(world.worldToScreen(Box{0, 0, 10, 5}), (Box{20, 10, 20, 10}));

  // A zero scale has no inverse, so the point that comes back must lie outside even a box this
  // large.
  node.setScale(0);
  EXPECT_FALSE(Box::anchored({1e9, 1e9}).contains(node.parentToLocal({})));
}

TEST_F(SceneTest, ListsOnlyTheTextsThatCanBeRead) {
  // Returns the text's parent, so the changes below reach the text through its ancestor.
  const auto write = [this](const char* text) {
    return stage.newNode().newNativeText(text, 10).setPosition(50, 20).parent();
  };
  write("hidden").hide();
  write("faded").setAlpha(0);
  write("flat").setScaleY(0);
  write("clipped").addClip({0, 0, 10, 10});
  write("outside").setX(300);
  write("seen").setPosition(10, 5).addClip({0, 0, 60, 30});

  ASSERT_THAT(texts(), ElementsAre("seen"));
  EXPECT_THAT(host.visibleTexts()[0].world, IsAt(60, 25));
}

TEST_F(SceneTest, NativeTextWrapsBetweenWordsAndIdeographs) {
  const double line = host.resources().systemFace()->lineMetrics({10, 10}).lineHeight;
  const double width = stage.newNativeText("aa bb", 10).size().width + 1;
  for (const auto& [text, lines] :
       {std::pair{"aa bb aa bb aa", 3}, {"aa\n\nbb", 3}, {"aaaaaaa", 2}, {"台球台球台", 3}, {"", 1}}) {
    const auto node = stage.newNativeText(text, 10);
    node->wrap(width);
    EXPECT_NEAR(node.size().height / line, lines, 0.2) << text;
    EXPECT_LE(node.size().width, width) << text;
  }
}

class SpriteTest : public HostTest {
 protected:
  // frame() points into the sheet's own array, so the difference is the frame's index.
  [[nodiscard]] std::ptrdiff_t frameAfter(base::Seconds time) {
    host.scheduler().run(time);
    return sprite->frame() - sprite->sheet()->frames.data();
  }

  NodeWith<Sprite> sprite = stage.add<Sprite>(host.root(), quartersSheet(), "all");
};

TEST_F(SpriteTest, LoopsPausesAndRestarts) {
  EXPECT_EQ(frameAfter(0.1), 1);
  // Changing to the action that already plays does not restart it: 0.3 seconds in all give frame
  // 3.
  sprite.changeAction("all");
  EXPECT_EQ(frameAfter(0.2), 3);
  sprite->pause();
  EXPECT_EQ(frameAfter(0.1), 3);
  sprite->resume();
  EXPECT_EQ(frameAfter(0.2), 1);
  sprite->restartAction("all");
  EXPECT_EQ(frameAfter(0), 0);
}

TEST_F(SpriteTest, PlaysOnceAndMayBeDestroyedByItsOwnCallback) {
  sprite->playAction("all", [] { FAIL() << "was replaced"; });
  sprite->playAction("all");
  EXPECT_EQ(frameAfter(1), 3);
  EXPECT_TRUE(sprite->over());

  // The member is emptied before the node goes, so no handle to the destroyed sprite is left in
  // the fixture.
  sprite->playAction("all", [this] { std::exchange(sprite, {}).remove(); });
  EXPECT_EQ(frameAfter(0.35), 3);
  host.scheduler().run(0.1);
  EXPECT_TRUE(stage.children().empty());
}

}  // namespace
}  // namespace kivo
