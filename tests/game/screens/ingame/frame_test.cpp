/*
 * Plays the table screen through its touch surface: taps, drags and slider pulls go in at screen
 * points, and the tests read back the aim, the spin, the shots and the open panels. Each test
 * builds its own TableRig, whose frame holds the controls and panels and whose game holds the
 * balls. Nothing moves by itself, so a test must tick or settle the rig after a gesture before it
 * looks at the result. Shots are observed through the hit event of the controls, not by watching
 * the balls.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "game/dialogs/dialogs.h"
#include "game/table/balls/hole.h"
#include "support/table_rig.h"

namespace rozu {
namespace {

using kivo::Vec2;
using support::TableRig;
using testing::DoubleNear;
using testing::ElementsAre;

// Frames granted to a panel to finish sliding in or out before its state is checked.
constexpr int kSlideFrames = 25;

// The list is made through rig.agent because the handler goes on writing to it after this function
// has returned. Call it before the first pull, since earlier shots are not recorded.
std::vector<double>& recordShots(TableRig& rig) {
  auto& shots = rig.agent.make<std::vector<double>>();
  rig.frame.controls.hit.add([&shots](double power) { shots.push_back(power); });
  return shots;
}

TEST(Controls, AimSpinAndShootWithEitherHandInEveryScreenMode) {
  // The slider variant depends on the screen and the hand together: the widest screen has 1 and 2,
  // while the two narrower ones share 3 and 4.
  const struct {
    TableRig::Options options;
    int variant;
  } cases[] = {
      {{{1136, 640}, Hand::Left}, 1}, {{{1136, 640}, Hand::Right}, 2}, {{{960, 640}, Hand::Left}, 3},
      {{{960, 640}, Hand::Right}, 4}, {{{1024, 768}, Hand::Left}, 3},  {{{1024, 768}, Hand::Right}, 4},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.options.view.width << " variant " << each.variant);
    TableRig rig(TableRig::freePlay(), each.options);
    const auto& shots = recordShots(rig);
    EXPECT_EQ(rig.frame.controls.slider.variant(), each.variant);

    // The cue ball lies at (-216, 0), so this point is 100 along and -100 across, an angle of 45
    // degrees. Rotation grows as the table's y falls, hence the positive atan(1).
    rig.tap(rig.screen({-116, -100}));
    EXPECT_NEAR(rig.game.aim().rotation(), std::atan(1), 0.001);

    // A drag turns the cue by 0.3 of the angle that the finger sweeps around the cue ball. The
    // sweep is reckoned from the first move at y = -30, not from the press at -60: 0.138 + 0.395 =
    // 0.533 radians, so the cue turns by about 0.16.
    rig.press(rig.screen({0, -60}));
    for (int y = -30; y <= 90; y += 5) rig.moveTo(rig.screen({0, static_cast<double>(y)}));
    rig.tick(30);
    rig.release();
    const double swept = std::atan2(30, 216) + std::atan2(90, 216);
    EXPECT_NEAR(std::atan(1) - rig.game.aim().rotation(), 0.3 * swept, 0.02);

    rig.tap("bt_mainball");
    // The tap lands 170 from the middle of the disc, beyond its rim, so the spin is held at its
    // full value of 1 and the dot stops at 25.
    rig.tap(rig.frame.controls.disc.node().localToScreen({0, 170}));
    EXPECT_NEAR(rig.game.aim().tech.y, 1, 1e-9) << "brought in to the rim";
    EXPECT_NEAR(rig.frame.layout.node("img_mainballdot").y(), 25, 1e-6);
    rig.tick(8);
    EXPECT_FALSE(rig.frame.controls.disc.node().showing());

    // A pull of 150 is half power. The slider test below pulls 360 and gets exactly 1, so the
    // scale ends at full power.
    rig.pull(150, 45);
    EXPECT_NEAR(rig.game.cue().pull(), 150, 1e-6);
    rig.release();
    rig.settle();
    EXPECT_THAT(shots, ElementsAre(DoubleNear(0.5, 1e-9)));
    EXPECT_EQ(rig.game.aim().tech, Vec2{}) << "every turn starts without spin";
  }
}

// Three pulls must come to nothing: 5 is too short, -40 goes the wrong way, and 100 is let go when
// it is no longer the player's turn. Only the last pull of 360 shoots, which is why the list ends
// with a single entry.
TEST(Controls, TheSliderShootsOnlyWhenPulledInEarnestAndInTurn) {
  TableRig rig(TableRig::freePlay());
  const auto& shots = recordShots(rig);
  for (const double travel : {5.0, -40.0}) {
    rig.pull(travel);
    rig.release();
    rig.settle();
    EXPECT_TRUE(rig.frame.controls.playing);
  }
  rig.pull(100);
  // The turn ends while the finger still holds the slider. The release must then drop the shot and
  // also bring the slider back to 0, or the next turn would begin with the cue drawn.
  rig.frame.controls.playing = false;
  rig.release();
  rig.settle();
  EXPECT_TRUE(shots.empty());
  EXPECT_EQ(rig.frame.controls.slider.travel(), 0);

  rig.frame.controls.playing = true;
  rig.pull(360);
  rig.release();
  rig.settle();
  EXPECT_THAT(shots, ElementsAre(1));
}

TEST(Controls, LeaveTheAimAloneAfterAHoldANudgeOfTheSliderOrWithTapsSwitchedOff) {
  TableRig rig(TableRig::freePlay());
  rig.press(rig.screen({0, 100}));
  rig.tick(35);
  rig.release();
  // The grip is given in the stage's world coordinates, while press and moveTo take screen points.
  const kivo::Vec2 grip = rig.frame.layout.stage().worldToScreen(rig.frame.controls.slider.grip());
  rig.press(grip);
  rig.moveTo(grip + rig.frame.controls.slider.pullDirection() * 20);
  rig.release();
  EXPECT_EQ(rig.game.aim().rotation(), 0);
  // With this setting off, even a quick tap on the cloth no longer aims.
  rig.client.record.setTouchPoint(false);
  rig.tap(rig.screen({0, 100}));
  EXPECT_EQ(rig.game.aim().rotation(), 0);
}

TEST(Frame, TheCueBallInHandFollowsTheFingerUntilTheShot) {
  TableRig rig(TableRig::freePlay());
  rig.game.setStartTimeShoot(false);
  rig.frame.ballInHand.attach(rig.game);
  // Carries the ball in four touches: press on it, move 40 across, pass through via, and let go at
  // to.
  const auto carry = [&rig](TablePoint from, TablePoint via, TablePoint to) {
    rig.press(rig.screen(from));
    rig.moveTo(rig.screen({from.x, from.y + 40}));
    rig.moveTo(rig.screen(via));
    rig.moveTo(rig.screen(to));
    rig.release();
  };
  // The ball cannot be put down at (216, 0), so it stays where it last had room, at x = 100.
  carry({-216, 0}, {100, 60}, {216, 0});
  EXPECT_NEAR(kivo2table(rig.game.cueBall().position()).x, 100, 0.1) << "the last free spot";
  EXPECT_TRUE(rig.frame.controls.playing);

  // A pull of 5 is ignored in the slider test, but 8 is already a shot, though a faint one. It
  // ends the ball in hand, so the second carry must leave the ball exactly where it came to rest.
  rig.pull(8);
  rig.release();
  rig.settle();
  const StagePoint rest = rig.game.cueBall().position();
  carry(kivo2table(rest), {0, 0}, {-50, 0});
  EXPECT_EQ(rig.game.cueBall().position(), rest);
}

TEST(Frame, KeepsOnePanelOpenAndPausesUnderTheMenu) {
  TableRig rig(TableRig::freePlay());
  const kivo::Node menu = rig.frame.layout.node("layer_setting");
  rig.tap("bt_mainball");
  // With the spin disc open, the first tap on the settings button merely closes the disc. The menu
  // needs a second tap.
  rig.tap("btt_setting");
  rig.tick(kSlideFrames);
  EXPECT_FALSE(rig.frame.controls.disc.node().showing() || menu.showing());

  rig.tap("btt_setting");
  rig.tick(kSlideFrames);
  EXPECT_TRUE(menu.showing() && rig.frame.rtAgent_game.paused() && !rig.frame.controls.playing);
  rig.tap("btf_midbt28green_setting__RESUME");
  rig.tick(kSlideFrames);
  EXPECT_TRUE(!menu.showing() && !rig.frame.rtAgent_game.paused() && rig.frame.controls.playing);

  // The menu is cancelled in the very frame of the tap, before its slide has run. The stage must
  // take touches again afterwards, or the player would be stuck.
  rig.tap("btt_setting");
  rig.frame.panels.cancel_resuming();
  rig.tick(kSlideFrames);
  EXPECT_TRUE(rig.frame.layout.stage().touchEnabled()) << "closed while it was still coming in";
}

TEST(Frame, QuitAsksFirst) {
  // Each answer gets a fresh rig, since LEAVE ends the game. LEAVE must report the exit and keep
  // the stage closed to touches, while PLAY must do the reverse.
  for (const bool leaves : {false, true}) {
    TableRig rig(TableRig::freePlay());
    rig.tap("btt_setting");
    rig.tick(kSlideFrames);
    rig.tap("btf_midbt28red_setting__QUIT");
    rig.tick(3 * kSlideFrames);
    // Without an open dialog the loop below would find no button to tap, so the test stops here.
    ASSERT_TRUE(rig.client.dialogs.anyOpen());
    for (const kivo::VisibleText& text : rig.client.host.visibleTexts()) {
      if (text.text == (leaves ? "LEAVE" : "PLAY")) rig.tap(text.screen);
    }
    rig.tick(kSlideFrames);
    EXPECT_EQ(rig.left, leaves);
    EXPECT_EQ(rig.frame.layout.stage().touchEnabled(), !leaves);
  }
}

TEST(Hole, BallsComeToRestOnOneAnother) {
  TableRig rig(TableRig::freePlay());
  const kivo::Node side = rig.frame.layout.root().newNode();
  Hole rail(rig.client.engine, rig.client.random, side, rig.agent, Hole::Entry::FromLeft);
  rail.addBall(3);
  rail.addBall(12);
  // The rail hangs its balls under one child of the given node, in the order in which they were
  // added. The second starts 60 to the left of the entry because the first has only just gone in.
  const std::vector<kivo::Node> balls = side.children().at(0).children();
  EXPECT_EQ(balls.at(1).position(), (Vec2{-60, 0}));
  rig.tick(510);
  // The first ball rests at 418 and the second at 392, which is 26 less, so it lies against the
  // first and does not sink into it.
  EXPECT_NEAR(balls.at(0).y(), 418, 1e-9);
  EXPECT_NEAR(balls.at(1).y(), 392, 1e-9);
}

}  // namespace
}  // namespace rozu
