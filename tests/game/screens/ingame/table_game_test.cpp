/*
 * Checks the game on the table against the physics it shows. Several tests work out a shot with
 * physics::playShot or read the sight beforehand, then let the animated game play it and compare
 * where the balls end up. Others listen to the game's events to pin down the order of a turn, a
 * lost life, a win or a removal in mid-shot. The rest cover the guide lines, the cue pictures, the
 * frame-skipping switch and the rolling surface of a ball, which is read from a screenshot.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "game/shell/debug_switches.h"
#include "game/update/packs.h"
#include "support/table_rig.h"

namespace rozu {
namespace {

using support::TableRig;
using testing::ElementsAre;

// The map is a flat list of x, y pairs with the cue ball first: {-100, 0, 100, 0} gives two balls,
// one of them to be potted. The counts must be taken before the map is moved away. The pole is the
// number of lives, so the default of 3 drops to 2 after a scratch.
LevelTable levelOf(std::vector<double> map, int pole = 3) {
  LevelTable level;
  level.ball_tot = static_cast<int>(map.size() / 2);
  level.ball_tot_red = level.ball_tot - 1;
  level.ball_map = std::move(map);
  level.pole = pole;
  return level;
}

// Writes all events into one list, so a test can check their order across kinds. Of the two events
// that carry a number, only life keeps it. The list belongs to rig.agent, as the handlers outlive
// this call.
std::vector<std::string>& recordEvents(TableRig& rig) {
  auto& heard = rig.agent.make<std::vector<std::string>>();
  TableEvents& ev = rig.game.ev;
  ev.turn.add([&heard](int) { heard.emplace_back("turn"); });
  ev.life.add([&heard](int left) { heard.push_back("life " + std::to_string(left)); });
  ev.play.add([&heard] { heard.emplace_back("play"); });
  ev.lock.add([&heard] { heard.emplace_back("lock"); });
  ev.freeBall.add([&heard] { heard.emplace_back("freeBall"); });
  ev.win.add([&heard] { heard.emplace_back("win"); });
  ev.lose.add([&heard] { heard.emplace_back("lose"); });
  return heard;
}

TEST(TableGame, ABreakOnTheScreenIsTheRefereesBreak) {
  TableRig rig(TableRig::freePlay());
  rig.game.techBall({30, -60});
  // The forecast must be made before hit, while the layout and the stroke are still those of the
  // coming shot.
  const physics::ShotResult expected =
      physics::playShot(rig.game.table().layout(), 0, rig.game.aim().stroke(physics::ONE));
  rig.game.hit(1);
  rig.settle();
  for (int ball = 0; ball < physics::kBallCount; ++ball) {
    // The comparison is exact, without tolerance: the screen has to show the very result that the
    // physics gives.
    EXPECT_EQ(rig.game.ball(ball).position(), physics2kivo(expected.map.at(static_cast<std::size_t>(ball)))) << ball;
  }
  EXPECT_TRUE(rig.heard("pool_ingame_collision_strong"));
  EXPECT_TRUE(rig.heard("pool_ingame_collision"));
  EXPECT_TRUE(rig.heard("pool_ingame_cushion_collision"));
}

TEST(TableGame, AShotWithoutActionIsPlayedWithinTheCall) {
  TableRig rig(TableRig::freePlay());
  const physics::ShotResult expected =
      physics::playShot(rig.game.table().layout(), 0, rig.game.aim().stroke(physics::ONE));
  rig.game.hit(1);
  while (!rig.game.isRolling()) rig.tick();
  // Clears the sound of the stroke itself, so that what is heard later can only come from the rest
  // of the shot.
  rig.client.host.recording().sounds.clear();
  rig.game.updateBallWithoutAction();
  EXPECT_FALSE(rig.game.isRolling());
  for (int ball = 0; ball < physics::kBallCount; ++ball) {
    EXPECT_EQ(rig.game.ball(ball).position(), physics2kivo(expected.map.at(static_cast<std::size_t>(ball)))) << ball;
  }
  // A few more frames give late sounds the chance to be heard, so that their absence means
  // something.
  rig.tick(5);
  EXPECT_FALSE(rig.heard("pool_ingame_collision"));
  EXPECT_FALSE(rig.heard("pool_ingame_pocket"));
}

TEST(TableGame, TheGhostBallAndTheGuideAgreeWithTheShot) {
  // The balls are 200 apart, so an aim turned by r passes 200 * sin(r) beside the centre of the
  // target: about 22, 10, 4 and 18. All are below the contact distance of 25.92, so each shot
  // hits, on either side and from nearly full to thin.
  for (const double rotation : {-0.11, -0.05, 0.02, 0.09}) {
    TableRig rig(levelOf({-100, 0, 100, 0}));
    rig.game.rotationSubline(rotation);
    const physics::Sight sight = rig.game.table().sight(rig.game.aim().direction());
    const TablePoint ghost = kivo2table(rig.game.subline().ghost());
    EXPECT_NEAR(std::hypot(ghost.x - 100, ghost.y), 25.92, 0.1);

    rig.game.hit(0.4);
    const auto cueBall = [&rig] { return kivo2table(rig.game.ball(0).position()); };
    // Waits for the target to start moving, so that the next loop measures the cue ball after the
    // contact and not on its way in. Both loops are capped at 120 frames.
    for (int frame = 0; frame < 120 && kivo2table(rig.game.ball(1).position()).x < 100.5; ++frame) rig.tick();
    const auto fromGhost = [&] { return std::hypot(cueBall().x - ghost.x, cueBall().y - ghost.y); };
    for (int frame = 0; frame < 120 && fromGhost() < 8; ++frame) rig.tick();
    const TablePoint departed = cueBall();
    while (kivo2table(rig.game.ball(1).position()).x < 150) rig.tick();
    const TablePoint gone = kivo2table(rig.game.ball(1).position());
    // Rotation and the table's y run in opposite senses, which explains the minus sign.
    EXPECT_NEAR(std::atan2(gone.y, gone.x - 100), -rotationOf(sight.ballPath), 0.01);
    // The target leaves along the line from the ghost ball's centre through its own, so the
    // ghost's position alone must predict the same angle.
    EXPECT_NEAR(std::atan2(gone.y, gone.x - 100), std::atan2(-ghost.y, 100 - ghost.x), 0.01);
    // Off a fuller ball the rolling cue ball soon bends forward from its guide, the tangent of the contact.
    if (std::abs(rotation) > 0.08) {
      EXPECT_NEAR(std::atan2(departed.y - ghost.y, departed.x - ghost.x), -rotationOf(sight.cuePath), 0.05);
    }
  }
}

TEST(TableGame, ChalksLengthenTheGuidesAndShowTheRebound) {
  TableRig rig(levelOf({-100, 0, 100, 0}));
  const Subline& subline = rig.game.subline();
  EXPECT_EQ(subline.mark(), Subline::Mark::FullBall);
  EXPECT_NEAR(subline.ballGuide().length(), 80, 1);

  rig.game.skill.focus = true;
  rig.game.updateSubline();
  rig.tick(15);
  // 140 lies halfway between the plain 80 and the chalked 200: the guide grows over about thirty
  // frames and does not jump.
  EXPECT_NEAR(subline.ballGuide().length(), 140, 6);
  rig.tick(20);
  EXPECT_NEAR(subline.ballGuide().length(), 200, 2);

  // An aim of 1 radian passes about 168 beside the target, so nothing is hit and no guide is
  // drawn, even with focus still on.
  rig.game.rotationSubline(1);
  EXPECT_EQ(subline.ballGuide().length() + subline.cueGuide().length() + subline.rebound().length(), 0);
  // Assigning a whole new skill sets angle and returns focus to its default. The guides follow
  // only after updateSubline.
  rig.game.skill = {.angle = true};
  rig.game.updateSubline();
  EXPECT_GT(subline.rebound().length(), 40);
}

TEST(TableGame, AScratchedCueBallReturnsAndStaysWhenItsPocketingEnds) {
  // The cue ball stands close to a side pocket, and the other ball occupies the head spot, where a
  // scratched cue ball would return.
  TableRig rig(levelOf({0, 150, -216, 0}));
  const auto& heard = recordEvents(rig);
  std::vector<int> sunk;
  rig.game.ev.inHole.add([&sunk](int ball) { sunk.push_back(ball); });

  rig.game.rotationSubline(-std::numbers::pi / 2);
  rig.game.hit(0.3);
  rig.settle();
  EXPECT_THAT(heard, ElementsAre("lock", "life 2", "turn", "play", "freeBall"));
  // The turn is already over, but inHole has not been sent yet: it comes only when the pocketing
  // has run its course.
  EXPECT_TRUE(sunk.empty());

  rig.tick(60);
  EXPECT_THAT(sunk, ElementsAre(0));
  // The late event concerns ball 0, which is back on the table by then, and it must not take the
  // ball off again.
  EXPECT_TRUE(rig.game.cueBall().isLive());
  const kivo::Vec2 apart = kivo::Vec2(rig.game.cueBall().position()) - rig.game.ball(1).position();
  // The cue ball is set down beside the occupied spot: more than 26 away, so the two do not
  // overlap, but within 45, so it stays close.
  EXPECT_GT(apart.length(), 26) << "the head spot was taken";
  EXPECT_LT(apart.length(), 45);
}

TEST(TableGame, OnlyTheOpeningShotKeepsBallInHandInTheHeadArea) {
  TableRig rig(levelOf({0, 150, -216, 0}));
  // Before the opening shot a request for x = 100 is brought back into the head area. The same
  // request after the shot is honoured to within 1.
  rig.game.freeBall(table2kivo({100, 60}));
  EXPECT_LT(kivo2table(rig.game.cueBall().position()).x, -200);

  rig.game.rotationSubline(0);
  rig.game.hit(0.3);
  rig.settle();
  rig.tick(60);
  rig.game.freeBall(table2kivo({100, 60}));
  const TablePoint placed = kivo2table(rig.game.cueBall().position());
  EXPECT_NEAR(placed.x, 100, 1);
  EXPECT_NEAR(placed.y, 60, 1);
}

TEST(TableGame, EndsOnceAndStaysLocked) {
  // One life and one ball to pot. Potting it wins even on the last life, and the later call to
  // lose must add no event, which is why the list ends with win.
  TableRig rig(levelOf({0, 120, 0, 180}, 1));
  const auto& heard = recordEvents(rig);
  rig.game.rotationSubline(-std::numbers::pi / 2);
  rig.game.techBall({0, 150});
  rig.game.hit(0.3);
  rig.settle();
  rig.game.lose();
  EXPECT_THAT(heard, ElementsAre("lock", "lock", "win"));
  EXPECT_FALSE(rig.frame.controls.playing);
}

TEST(TableGame, CanBeRemovedInMidShot) {
  TableRig rig(TableRig::freePlay());
  const auto& heard = recordEvents(rig);
  // The table is removed from inside its own event, in the middle of a physics step. The 900
  // frames that follow would bring out any callback still waiting, yet nothing may be heard after
  // the first lock.
  rig.game.ev.collision.add([&rig](const physics::Step& step) {
    if (!step.contacts.empty()) rig.frame.leave();
  });
  rig.game.hit(1);
  rig.tick(900);
  EXPECT_THAT(heard, ElementsAre("lock"));
  EXPECT_TRUE(rig.frame.layout.node("gameStage").children().empty());
  EXPECT_EQ(rig.client.liveTable, nullptr);
}

TEST(TableGame, OnlyCuesThatExistGoIntoAFileName) {
  TableRig rig(TableRig::freePlay());
  rig.client.debugcfg.NO_DLC = true;
  // 22 has a picture and 23 has none, so the two mark the upper edge of the plain cues. Numbers
  // outside get the house cue, so no name is built for a missing picture.
  for (const int cue : {-1, 0, 1, 23, 9000, 9004}) EXPECT_EQ(cuePicture(rig.client.packs, cue), kHouseCue) << cue;
  EXPECT_EQ(cuePicture(rig.client.packs, 22), "res://ani/img_cue/img_cue22.png");
  rig.client.debugcfg.NO_DLC = false;
  EXPECT_EQ(cuePicture(rig.client.packs, 9001), kHouseCue);
}

// A value of 2 leaves two idle frames between steps, so the steps lie three frames apart. Nine
// frames then hold exactly three steps, whichever frame the first falls on; with the switch unset
// each frame steps.
TEST(TableGame, TheFpsSwitchLeavesThatManyFramesBetweenTwoPhysicsSteps) {
  for (const std::optional<int> fps : {std::optional<int>(), std::optional(2)}) {
    TableRig rig(TableRig::freePlay());
    rig.client.debugcfg.fps = fps;
    rig.game.hit(1);
    while (!rig.game.isRolling()) rig.tick();
    std::vector<int> stepped;
    StagePoint last = rig.game.cueBall().position();
    for (int frame = 1; frame <= 9; ++frame) {
      rig.tick();
      // A physics step is recognised by the cue ball having moved, which works because a full shot
      // keeps it rolling throughout these nine frames.
      if (const StagePoint now = rig.game.cueBall().position(); now != last) stepped.push_back(frame);
      last = rig.game.cueBall().position();
    }
    ASSERT_EQ(stepped.size(), fps ? 3U : 9U);
    for (std::size_t each = 1; each < stepped.size(); ++each) EXPECT_EQ(stepped[each] - stepped[each - 1], fps ? 3 : 1);
  }
}

/// Where the white patch of the 8 ball shows, from the ball's centre.
kivo::Vec2 patchOffset(TableRig& rig, const Ball& ball) {
  // Averages the offsets of the bright pixels in a square of 23 by 23 around the ball. At least
  // one pixel must reach 150 in red, as the sum is divided by their number.
  const kivo::Bitmap picture = rig.client.host.screenshot();
  const kivo::Vec2 centre = ball.node().localToScreen();
  kivo::Vec2 sum;
  int count = 0;
  for (int y = -11; y <= 11; ++y) {
    for (int x = -11; x <= 11; ++x) {
      if (picture.at(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y).r < 150) continue;
      sum += {static_cast<double>(x), static_cast<double>(y)};
      ++count;
    }
  }
  return sum / count;
}

TEST(Sphere, ItsSurfaceRollsTheWayTheBallMoves) {
  for (const double rotation : {0.0, 1.6, 3.5, 5.0}) {
    LevelTable level = levelOf({0, 0, 300, 150});
    TableRig rig(level);
    // The cue ball takes the picture of the 8, whose white patch on a dark ball makes the turning
    // visible.
    rig.game.cueBall().reset(ballMapUri(8));
    rig.game.rotationSubline(rotation);
    // The guides start at the ball, and their pixels could be taken for the patch.
    rig.game.hideSubline();
    const kivo::Vec2 atRest = patchOffset(rig, rig.game.cueBall());

    rig.game.techBall({0, -100});
    // A very soft shot, watched for only 8 units, keeps the patch on the visible side of the ball,
    // where its shift can be measured.
    rig.game.hit(0.03);
    const kivo::Vec2 start = rig.game.cueBall().position();
    while ((kivo::Vec2(rig.game.cueBall().position()) - start).length() < 8) rig.tick();
    const kivo::Vec2 moved = patchOffset(rig, rig.game.cueBall()) - atRest;
    // The dot product is the patch's shift along the direction of travel, so a surface rolling
    // backwards would make it negative. Screen y grows with the rotation, so no sign is turned
    // here.
    EXPECT_GT(dot(moved, {std::cos(rotation), std::sin(rotation)}), 3) << rotation;
  }
}

}  // namespace
}  // namespace rozu
