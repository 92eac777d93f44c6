#include "game/table/aiming/subline.h"

#include <cmath>

#include "engine/framework/transition.h"
#include "engine/host/canvas.h"
#include "game/table/aiming/aim.h"
#include "game/table/balls/ball.h"

namespace rozu {
namespace {

constexpr double kBallRadius = Sphere::kDiameter / 2;
constexpr double kLineWidth = 1.8;
constexpr double kOutlineWidth = 3.6;

constexpr double kPixelsPerUnit = 100;
constexpr double kFocusBonus = 0.2;
constexpr base::Seconds kFocusGrowTime = 0.5;
/// The cue ball keeps less of its speed than this.
constexpr double kFullBallSpeed = 0.02;

double speedOf(physics::Direction path) { return std::hypot(physics::fromFixed(path.x), physics::fromFixed(path.y)); }

void stroke(kivo::Canvas& canvas, double from, double to, double width, const kivo::Color& color) {
  const kivo::Canvas::Scope scope(canvas);
  canvas.tint(color);
  canvas.drawLine({from, 0}, {to, 0}, width);
}

}  // namespace

void AimingLine::draw(kivo::Canvas& canvas) {
  const double end = endsInBall_ ? length - kBallRadius : length;
  if (end <= kBallRadius) return;
  stroke(canvas, kBallRadius, end, kOutlineWidth, {0, 0, 0, 0.2F});
  stroke(canvas, kBallRadius, end, kLineWidth, {1, 1, 1, 0.95F});
}

GuideLine::GuideLine(const kivo::Node& parent, base::Agent agent)
    : agent_(std::move(agent)), line_(parent.add<AimingLine>(false)) {}

void GuideLine::show(StagePoint from, physics::Direction path, double factor, bool focused) {
  line_.setPosition(from).setRotation(rotationOf(path)).show();
  plainLength_ = speedOf(path) * factor * kPixelsPerUnit;
  focusLength_ = (speedOf(path) + kFocusBonus) * kPixelsPerUnit;

  if (focused != focused_) {
    focused_ = focused;
    growth_ = 0;
    growing_.cancel();
    if (focused) growing_ = kivo::transition::timePeriod(agent_, kFocusGrowTime, [this](double t) { setGrowth(t); });
  }
  setGrowth(growth_);
}

void GuideLine::setGrowth(double growth) {
  growth_ = growth;
  line_->length = plainLength_ + focusLength_ * growth;
}

Subline::Subline(kivo::Engine& engine, const kivo::Node& parent, const base::Agent& agent)
    : node_(parent.newNode()),
      aimLine_(node_.add<AimingLine>(true)),
      cueGuide_(node_, agent),
      ballGuide_(node_, agent),
      rebound_(node_, agent),
      ghost_(newBallFrame(engine, node_, "brokenlineball.png")),
      legalMark_(newBallFrame(engine, ghost_, "upbrokenlineball.png")),
      fullBallMark_(newBallFrame(engine, ghost_, "downbrokenlineball.png")),
      illegalMark_(newBallFrame(engine, ghost_, "ui_ingame_ban.png")) {}

void Subline::draw(const View& view) {
  const physics::Sight& sight = view.sight;
  const StagePoint ghost = physics2kivo(sight.ghost);
  const kivo::Vec2 run = kivo::Vec2(ghost) - view.cueBall;
  ghost_.setPosition(ghost);
  aimLine_.setPosition(view.cueBall).setRotation(std::atan2(run.y, run.x));
  aimLine_->length = run.length();

  cueGuide_.hide();
  ballGuide_.hide();
  rebound_.hide();
  if (!sight.ball) {
    setMark(Mark::Legal);
    // A line into a pocket has no rebound.
    if (view.chalks.angle && speedOf(sight.cuePath) > 0) {
      rebound_.show(ghost, sight.cuePath, guideFactor, view.chalks.focus);
    }
  } else if (!view.legal) {
    setMark(Mark::Illegal);
  } else {
    setMark(speedOf(sight.cuePath) < kFullBallSpeed ? Mark::FullBall : Mark::Legal);
    cueGuide_.show(ghost, sight.cuePath, guideFactor, view.chalks.focus);
    ballGuide_.show(view.target, sight.ballPath, guideFactor, view.chalks.focus);
  }
}

void Subline::setMark(Mark mark) {
  mark_ = mark;
  legalMark_.setVisible(mark == Mark::Legal);
  fullBallMark_.setVisible(mark == Mark::FullBall);
  illegalMark_.setVisible(mark == Mark::Illegal);
}

}  // namespace rozu
