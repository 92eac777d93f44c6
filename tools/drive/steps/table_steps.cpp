/*
 * Plays at a table with a simulated finger, and checks the balls and the cue. Steps that act first
 * wait for the player's turn, then turn table points or angles into screen points and tap, press
 * or slide there. A stroke is built in a fixed order: aim, spin if there is any, pull the slider,
 * let go. Recorded strokes and the computer's choice take that same path, so they exercise the
 * controls as a player would.
 */
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "drive/cueing.h"
#include "drive/finger.h"
#include "drive/steps.h"
#include "game/table/controls/game_control.h"
#include "game/table/rozu.h"

namespace drive {
namespace {

using rozu::GameControl;
using rozu::Rozu;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Measured in the cue ball's own coordinates, as both uses pass through its node to the screen.
constexpr double kAimDragRadius = 120;
constexpr base::Seconds kCarryTime = 0.25;
constexpr base::Seconds kSettleTime = 0.25;

// Waits for a table in any state, so checks that use it also work while the balls roll or the
// opponent plays.
const GameControl& anyTable(Rig& rig) {
  rig.waitFor("a table", [&] { return rig.client().liveTable != nullptr; });
  return *rig.client().liveTable;
}

// Besides the game accepting an aim, the slider's stage must take touches, or the presses that
// follow would go unanswered. The table belongs to the client, so do not keep the reference past
// the step.
const GameControl& awaitTurn(Rig& rig) {
  rig.waitFor("the player's turn at a table", [&] {
    const GameControl* table = rig.client().liveTable;
    return table && table->playing && table->game()->acceptsAim() && table->slider.layer().stage().touchEnabled();
  });
  return *rig.client().liveTable;
}

kivo::Vec2 along(double rotation, double distance) {
  return {std::cos(rotation) * distance, std::sin(rotation) * distance};
}

// Goes through the parent of the cue ball's node, the space in which ball positions are given.
kivo::Vec2 onScreen(const Rozu& game, physics::TablePoint spot) {
  return game.cueBall().node().parent().localToScreen(rozu::table2kivo(spot));
}

void aimByTap(Rig& rig, double rotation) { tapAt(rig, aimingPoint(*awaitTurn(rig).game(), rotation)); }

// Table y and the cue's rotation run opposite ways, so the y difference is reversed. From a ball
// at 100 100 to the point 200 200 this is atan2(-100, 100), or -45 degrees, the same rotation as
// `aim 45`.
void aimAtPoint(Rig& rig, const Step& step) {
  const physics::TablePoint from = kivo2table(awaitTurn(rig).game()->cueBall().position());
  aimByTap(rig, std::atan2(from.y - step.number(1), step.number(0) - from.x));
}

/// Circles the cue ball with a finger until the cue points that way, slowing down as a player does.
void aimByDrag(Rig& rig, double rotation) {
  constexpr double kCloseEnough = 0.001;
  // Each pass turns the finger by 30 % of the angle left, but by no more than 0.08 radians. With 1
  // radian left it turns 0.08, with 0.1 left it turns 0.03, so it eases into the aim without
  // overshooting.
  constexpr double kGain = 0.3;
  constexpr double kFastestSweep = 0.08;
  const Rozu& game = *awaitTurn(rig).game();
  kivo::Input& input = rig.client().host.input();
  // Starting toward the table's centre keeps the press clear of the buttons and the slider.
  const kivo::Vec2 inward = kivo::Vec2(rozu::table2kivo({})) - game.cueBall().position();
  double angle = std::atan2(inward.y, inward.x);
  // Pressed twice the drag slack inside the circle, so that the first move out to the full radius
  // counts as a drag and not a tap.
  input.press(game.cueBall().node().localToScreen(along(angle, kAimDragRadius - 2 * kDragSlack)));
  rig.waitFor("the cue to come round", [&] {
    // Measured from the cue as it now stands and along the shorter way round, so the finger
    // corrects for what the game made of its earlier moves.
    const double left = rozu::shortestTurn(game.aim().rotation(), rotation);
    angle += std::clamp(left * kGain, -kFastestSweep, kFastestSweep);
    input.moveTo(game.cueBall().node().localToScreen(along(angle, kAimDragRadius)));
    return std::abs(left) < kCloseEnough;
  });
  // The tick lets the game handle the release before the next step starts.
  input.release();
  rig.tick();
}

// Opens the disc through the ordinary `tap` step, which is why the steps are passed in. `tech` is
// in parts of the disc's radius: 0.5 0 taps halfway to its right edge. The run at the end gives
// the disc time to settle before the slider is used.
void setSpin(Rig& rig, kivo::Vec2 tech, const Steps& steps) {
  const GameControl& table = awaitTurn(rig);
  steps.perform(rig, {.place = "", .verb = "tap", .text = "btt_mainball", .words = {"btt_mainball"}});
  if (!table.disc.node().showing()) throw Failure("the spin disc did not open");
  tapAt(rig, table.disc.node().localToScreen(tech * physics::large_techball_radius));
  rig.run(kSettleTime);
}

// Leaves the finger down on the slider. `shoot` relies on that and does the release itself; after
// a bare `pull`, the press is still held when the next step begins.
void pullSlider(Rig& rig, double power) {
  const rozu::PowerSlider& slider = awaitTurn(rig).slider;
  rig.waitFor("the power slider", [&] { return slider.layer().showing(); });
  drawCue(rig, slider, power);
}

void shoot(Rig& rig, double power) {
  pullSlider(rig, power);
  rig.client().host.input().release();
  rig.run(kSettleTime);
}

// The shot comes last because letting go of the slider plays the stroke. Direction and spin take
// the middle half a unit below their number, vigor half a unit above: an rx of 3 is aimed as 2.5,
// a vigor of 3 is pulled as 3.5.
void playStroke(Rig& rig, const physics::Stroke& stroke, const Steps& steps) {
  // Each number of a stroke was rounded, so aim for the middle of what rounds to it.
  aimByTap(rig, std::atan2(0.5 - stroke.ry, stroke.rx - 0.5));
  // With both at 0 the disc stays closed. The half-unit shift would otherwise turn a stroke
  // without spin into a tap slightly off the disc's centre.
  if (stroke.tx != 0 || stroke.ty != 0)
    setSpin(rig, kivo::Vec2{stroke.tx - 0.5, stroke.ty - 0.5} / physics::ONE, steps);
  shoot(rig, (stroke.vigor + 0.5) / physics::ONE);
}

// Strokes are numbered from 1 for the scenario and from 0 in the list, so `play-recorded 1` takes
// the first. 0 or a number past the end fails the step.
physics::Stroke recordedStroke(Rig& rig, int number) {
  const auto& strokes = awaitTurn(rig).game()->gamecfg().action;
  if (number < 1 || number > std::ssize(strokes)) throw Failure(fmt::format("the level has no stroke {}", number));
  return strokes[static_cast<std::size_t>(number - 1)].stroke();
}

// Offers the computer the live balls that pass `sight`, starting at 1 so that ball 0 is no target.
// The result has the form of a recorded stroke, so `playStroke` can play it.
physics::Stroke bestStroke(Rig& rig) {
  const Rozu& game = *awaitTurn(rig).game();
  std::vector<int> targets;
  for (int ball = 1; ball < physics::kBallCount; ++ball) {
    if (game.ball(ball).isLive() && game.sight(ball)) targets.push_back(ball);
  }
  return physics::asPlayedByComputer(game.table().doAI(targets));
}

void carryCueBall(Rig& rig, const Step& step) {
  const Rozu& game = *awaitTurn(rig).game();
  const kivo::Vec2 from = game.cueBall().node().localToScreen();
  // A first move by the drag slack, in no time, turns the press into a drag; the timed carry to
  // the target follows.
  const kivo::Vec2 lifted = from + kivo::Vec2{0, kDragSlack};
  rig.client().host.input().press(from);
  slide(rig, from, lifted, 0);
  slide(rig, lifted, onScreen(game, {step.number(0), step.number(1)}), kCarryTime);
  rig.client().host.input().release();
  rig.tick();
}

/// Holds the cue ball in hand over another ball and sweeps it to and fro across that ball, as many times a second as a
/// fast mouse reports, and then carries it to a point in table pixels and lets go.
void scrubCueBall(Rig& rig, const Step& step) {
  constexpr double kSweep = 10;
  const Rozu& game = *awaitTurn(rig).game();
  kivo::Input& input = rig.client().host.input();
  const kivo::Vec2 grip = game.cueBall().node().localToScreen();
  const physics::TablePoint over = kivo2table(game.ball(step.integer(0)).position());
  const kivo::Vec2 centre = onScreen(game, over);
  // The difference of two screen points gives the sweep's reach in screen units, with the table's
  // scale and direction in it.
  const kivo::Vec2 across = onScreen(game, {over.x + kSweep, over.y}) - centre;
  input.press(grip);
  slide(rig, grip, grip + kivo::Vec2{0, kDragSlack}, 0);
  slide(rig, grip + kivo::Vec2{0, kDragSlack}, centre, kCarryTime);
  // Time and rate become whole ticks and whole events in each. With a tick of 1/60 s, 2 seconds at
  // 1000 events make 120 frames of 17 moves. The minimum of 1 matters at low rates: 20 a second
  // would round to no moves at all.
  const long frames = std::lround(step.number(3) / base::kTickStep);
  const long perFrame = std::max(1L, std::lround(step.number(4) * base::kTickStep));
  for (long frame = 0; frame < frames; ++frame) {
    for (long event = 1; event <= perFrame; ++event) {
      // The time in seconds since the sweep began, with a frame's events spread evenly over its
      // tick. The sine makes one full sweep a second: at 0.25 s the ball is 10 table pixels to one
      // side, at 0.75 s as far to the other.
      const double phase = (static_cast<double>(frame) + static_cast<double>(event) / perFrame) * base::kTickStep;
      input.moveTo(centre + across * std::sin(2 * std::numbers::pi * phase));
    }
    rig.tick();
  }
  slide(rig, centre, onScreen(game, {step.number(1), step.number(2)}), kCarryTime);
  input.release();
  rig.tick();
}

// A table that has closed counts as at rest, so the wait also ends when the game does.
void waitForRest(Rig& rig, const Step& /*step*/) {
  rig.waitFor("the balls to rest", [&] {
    const GameControl* table = rig.client().liveTable;
    return table == nullptr || !table->game()->isRolling();
  });
}

// A number in second place means a position: the ball must be on the table and within WITHIN
// pixels, or 1 if none is given. At 100.6 200 a ball passes `3 100 200`, being 0.6 away. Otherwise
// the word tells whether the ball should be live.
void expectBall(Rig& rig, const Step& step) {
  const rozu::Ball& ball = anyTable(rig).game()->ball(step.integer(0));
  const physics::TablePoint spot = kivo2table(ball.position());
  const bool holds = step.isNumber(1) ? ball.isLive() && std::hypot(spot.x - step.number(1), spot.y - step.number(2)) <=
                                                             (step.isNumber(3) ? step.number(3) : 1)
                                      : ball.isLive() == (step.word(1) == "on");
  if (!holds)
    throw Failure(ball.isLive() ? fmt::format("it is at {:.1f} {:.1f}", spot.x, spot.y) : "it is off the table");
}

// When shown, the cue must also have no pull at all, so a slider still held fails the check.
void expectCue(Rig& rig, const Step& step) {
  const GameControl& table = anyTable(rig);
  const rozu::Cue& cue = table.game()->cue();
  if (step.word(0) == "hidden") {
    if (cue.visible()) throw Failure("the cue is drawn");
  } else if (!cue.visible() || cue.pull() != 0) {
    throw Failure(cue.visible() ? fmt::format("the cue is drawn {:.1f} px from the ball", cue.pull())
                                : "the cue is hidden");
  }
}

// Waits for the next turn first, so that the balls are compared once the stroke is over. Those
// listed as dropped must be off the table.
void expectRecorded(Rig& rig, const Step& step) {
  const Rozu& game = *awaitTurn(rig).game();
  const rozu::JudgeStep* recorded = game.gamecfg().judgeStep(step.integer(0));
  if (recorded == nullptr || !recorded->inball) throw Failure("the level has no such step");
  for (const int ball : *recorded->inball) {
    if (game.ball(ball).isLive()) throw Failure(fmt::format("ball {} has not dropped", ball));
  }
  for (const auto& [ball, circle] : recorded->position) {
    const physics::TablePoint spot = kivo2table(game.ball(ball).position());
    // There is no tolerance: a replayed stroke has to end at exactly the recorded centres.
    if (spot != circle.centre()) throw Failure(fmt::format("ball {} is at {} {}", ball, spot.x, spot.y));
  }
}

}  // namespace

void addTableSteps(Steps& steps) {
  steps.add("wait-turn", "Waits until the player may aim", [](Rig& rig, const Step&) { awaitTurn(rig); });
  // The sign is turned because the cue's rotation grows clockwise: `aim 90` asks for a rotation of
  // -90 degrees.
  steps.add("aim DEGREES", "Aims by a tap, counter-clockwise from the direction of the rack",
            [](Rig& rig, const Step& step) { aimByTap(rig, -step.number(0) * kRadiansPerDegree); });
  steps.add("aim-at X Y", "Aims by a tap at a point in table pixels", aimAtPoint);
  steps.add("aim-drag DEGREES", "Aims by circling the cue ball",
            [](Rig& rig, const Step& step) { aimByDrag(rig, -step.number(0) * kRadiansPerDegree); });
  // `steps` is captured by reference, here and in the two play steps, so the object must outlive
  // its steps and stay where it is.
  steps.add("spin X Y", "Opens the spin disc and taps it, -1 to 1; a positive Y is back spin",
            [&steps](Rig& rig, const Step& step) {
              setSpin(rig, {step.number(0), step.number(1)}, steps);
            });
  steps.add("place X Y", "Carries the cue ball in hand to a point in table pixels", carryCueBall);
  steps.add("scrub N X Y SECONDS RATE",
            "Holds it over ball N, sweeping across it with RATE pointer events a second, then carries it to the point "
            "and lets go",
            scrubCueBall);
  steps.add("pull POWER", "Pulls the slider, 0 to 1, and holds it",
            [](Rig& rig, const Step& step) { pullSlider(rig, step.number(0)); });
  steps.add("shoot POWER", "Pulls it and lets go", [](Rig& rig, const Step& step) { shoot(rig, step.number(0)); });
  steps.add("play-recorded N", "Plays the level's Nth recorded stroke",
            [&steps](Rig& rig, const Step& step) { playStroke(rig, recordedStroke(rig, step.integer(0)), steps); });
  steps.add("expect-recorded N", "Checks that the balls have ended just as in that stroke's judge step",
            expectRecorded);
  steps.add("play-best", "Plays the computer's choice among the legal targets",
            [&steps](Rig& rig, const Step&) { playStroke(rig, bestStroke(rig), steps); });
  steps.add("wait-rest", "Waits until no ball rolls", waitForRest);
  steps.add("expect-cue shown|hidden", "Checks whether the cue is drawn, and when shown that it rests at the ball",
            expectCue);
  steps.add("expect-ball N on|off | N X Y [WITHIN]", "Checks where a ball is, in table pixels", expectBall);
}

}  // namespace drive
