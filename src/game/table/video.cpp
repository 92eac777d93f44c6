/*
 * Plays the recorded entries as a chain of timed callbacks. `filter` starts one entry and returns.
 * A stroke then runs through `turnAim`, `chooseSpin`, `pullBack` and `strike`, and `hit_end` leads
 * back to `filter`; a placed ball goes back there directly. Only `step_` remembers the place in
 * the list, so no two chains may run at once.
 */
#include "game/table/video.h"

#include "engine/framework/transition.h"

namespace rozu {
namespace {

constexpr base::Seconds kPause = 1;
// Used for a stroke that records no `time` of its own.
constexpr base::Seconds kAimTime = 1;
constexpr base::Seconds kPlacingTime = 1;
constexpr base::Seconds kSpinTime = 0.5;
constexpr base::Seconds kPullTime = 0.5;
constexpr base::Seconds kLastLook = 2;

}  // namespace

Video::Video(const TableSetting& setting, LevelTable level, PowerSlider& slider, SpinDisc& disc)
    : Rozu(setting, std::move(level)), slider_(slider), disc_(disc) {}

void Video::startGame() {
  step_ = 0;
  initBall();
  updateBall();
}

void Video::lock() {
  slider_.layer().hide();
  Rozu::lock();
}

void Video::showControl() {
  slider_.layer().show();
  showSubline();
}

void Video::hit_end(const physics::ShotResult& /*shot*/) {
  agent().setTimeout(kPause, [this] {
    // Before the first entry there is no shot to follow, so no turn is raised.
    if (step_ > 0) ev.turn(gamecfg().current);
    filter();
  });
}

void Video::filter() {
  const std::vector<DemoStep>& entries = gamecfg().action;
  while (step_ < entries.size() && entries[step_].type != DemoStep::kEnd) {
    // `step_` moves on as the entry is taken, so the next call of `filter` starts behind it. An
    // unknown type just goes round the loop again.
    const DemoStep& entry = entries[step_++];
    if (entry.type == DemoStep::kFreeBall) return placeByHand(entry);
    if (entry.type != DemoStep::kHit) continue;
    showControl();
    // The entry is captured by reference, so the level's `action` list must not change while the
    // timer is pending.
    agent().setTimeout(kPause, [this, &entry] { turnAim(entry); });
    return;
  }
  lock();
  agent().setTimeout(kLastLook, [this] { leave(); });
}

void Video::placeByHand(const DemoStep& entry) {
  lock();
  // Read before `freeBall` gets the new spot, so the carry starts where the ball was. The table
  // has the final place at once; `carry` moves only what is seen.
  const kivo::Vec2 from = cueBall().position();
  const TablePoint spot{entry.x.value_or(0), entry.y.value_or(0)};
  editTable().freeBall(table2physics(spot));
  cueBall().show();
  hands().showHands();
  const auto carry = [this, from, way = kivo::Vec2(table2kivo(spot)) - from](double progress) {
    cueBall().setPosition(StagePoint::of(from + way * progress));
  };
  kivo::transition::timePeriod(agent(), kPlacingTime, carry, [this] {
    hands().hideHands();
    showControl();
    filter();
  });
}

void Video::turnAim(const DemoStep& entry) {
  const physics::Stroke stroke = entry.stroke();
  const double from = aim().rotation();
  const double turn = shortestTurn(from, rotationOf({stroke.rx, stroke.ry}));
  perform(
      entry.time.value_or(kAimTime), [=, this](double progress) { updateSublineWithRotation(from + turn * progress); },
      [this, stroke] { chooseSpin(stroke); });
}

void Video::chooseSpin(const physics::Stroke& stroke) {
  // A stroke without spin skips the disc and its pauses.
  if (stroke.tx == 0 && stroke.ty == 0) return pullBack(stroke);
  const kivo::Vec2 tech{physics::fromFixed(stroke.tx), physics::fromFixed(stroke.ty)};
  disc_.setDot({});
  disc_.show();
  perform(
      kSpinTime, [this, tech](double progress) { disc_.setDot(tech * (physics::large_techball_radius * progress)); },
      [this, tech, stroke] {
        disc_.hide();
        setSpin(tech);
        pullBack(stroke);
      });
}

void Video::pullBack(const physics::Stroke& stroke) {
  // Slider and cue share one distance, in proportion to the power: a vigor of one half pulls both
  // back by half of `pole_control_wide`.
  const auto pull = [this, travel = physics::pole_control_wide * physics::fromFixed(stroke.vigor)](double progress) {
    slider_.setTravel(travel * progress);
    cue().setPull(travel * progress);
  };
  perform(kPullTime, pull, [this, stroke] { strike(stroke); });
}

void Video::strike(const physics::Stroke& stroke) {
  slider_.setTravel(0);
  slider_.layer().hide();
  cue().strike([this, stroke] {
    // Runs when the cue calls back, so the shot is not played before then. `struck` is raised
    // last, after `shoot` has been given the stroke.
    lock();
    playStrokeSound(stroke.vigor);
    shoot(stroke);
    disc_.setDot({});
    struck();
  });
}

void Video::perform(base::Seconds time, std::function<void(double)> motion, std::function<void()> then) const {
  // `then` waits another `kPause` after the motion, so each finished pose can be seen before the
  // next begins.
  kivo::transition::timePeriod(agent(), time, std::move(motion),
                               [this, then = std::move(then)] { agent().setTimeout(kPause, then); });
}

}  // namespace rozu
