/*
 * Each draw places the ghost ball and the aim line, then picks one of three cases: no ball in the
 * way, a ball that may not be struck first, or a legal contact. Guides take their direction from
 * the fixed-point path and their length from its magnitude. A guide remembers its focus growth
 * between draws, so the frequent redraws of a moving aim change its lengths without restarting the
 * animation.
 */
#include "game/table/aiming/subline.h"

#include <cmath>

#include "engine/framework/transition.h"
#include "game/table/aiming/aim.h"
#include "game/table/balls/ball.h"

namespace rozu {
namespace {

/// The length of the dashes' picture.
constexpr double kDashLength = 100;
/// Shorter lines have no direction worth showing.
constexpr double kShortestLine = 1;

constexpr double kPixelsPerUnit = 100;
// Added to the speed rather than multiplied, so focus lengthens even the guide of a nearly still
// ball by at least 20 pixels.
constexpr double kFocusBonus = 0.2;
constexpr base::Seconds kFocusGrowTime = 0.5;
/// The cue ball keeps less of its speed than this.
constexpr double kFullBallSpeed = 0.02;

double speedOf(physics::Direction path) { return std::hypot(physics::fromFixed(path.x), physics::fromFixed(path.y)); }

}  // namespace

DashedLine::DashedLine(kivo::Engine& engine, const kivo::Node& parent, Caps caps)
    : node_(parent.newNode().setSampler(kivo::Sampler{.filter = kivo::TextureFilter::Linear})),
      body_(newBallFrame(engine, node_, "brokenline2.png")) {
  body_.setAnchor(kivo::anchor::kLeft);
  // The start dot is the end dot mirrored. A cap that is not wanted stays a default node, which
  // `setLength` recognises and skips.
  if (caps != Caps::End) start_ = newBallFrame(engine, node_, "brokenline3.png").setScaleX(-1);
  if (caps != Caps::Start) end_ = newBallFrame(engine, node_, "brokenline3.png");
}

void DashedLine::setLength(double pixels) const {
  const bool drawn = pixels >= kShortestLine;
  // The scale is set even when the line is hidden, because `length` reads it back: 250 pixels give
  // a scale of 2.5.
  body_.setScaleX(pixels / kDashLength).setVisible(drawn);
  if (start_ != kivo::Node()) start_.setVisible(drawn);
  if (end_ != kivo::Node()) end_.setX(pixels).setVisible(drawn);
}

double DashedLine::length() const { return body_.scale().x * kDashLength; }

GuideLine::GuideLine(kivo::Engine& engine, const kivo::Node& parent, base::Agent agent, DashedLine::Caps caps)
    : agent_(std::move(agent)), line_(engine, parent, caps) {}

void GuideLine::show(StagePoint from, physics::Direction path, double factor, bool focused) {
  line_.node().setPosition(from).setRotation(rotationOf(path)).show();
  plainLength_ = speedOf(path) * factor * kPixelsPerUnit;
  // This is added to the plain length, not put in its place. With speed 0.5 and factor 0.8 the
  // plain length is 40 and this is 70, so the guide grows from 40 to 110 pixels.
  focusLength_ = (speedOf(path) + kFocusBonus) * kPixelsPerUnit;

  // Only a change of focus restarts the growth. Losing focus drops the guide to its plain length
  // at once.
  if (focused != focused_) {
    focused_ = focused;
    growth_ = 0;
    growing_.cancel();
    if (focused) growing_ = kivo::transition::timePeriod(agent_, kFocusGrowTime, [this](double t) { setGrowth(t); });
  }
  // Applies the new lengths at the present growth; without it an unfocused guide would never be
  // resized.
  setGrowth(growth_);
}

void GuideLine::setGrowth(double growth) {
  growth_ = growth;
  line_.setLength(plainLength_ + focusLength_ * growth);
}

Subline::Subline(kivo::Engine& engine, const kivo::Node& parent, const base::Agent& agent)
    : node_(parent.newNode()),
      ghost_(newBallFrame(engine, node_, "brokenlineball.png")),
      cueGuide_(engine, node_, agent, DashedLine::Caps::End),
      rebound_(engine, node_, agent, DashedLine::Caps::End),
      aimLine_(engine, node_, DashedLine::Caps::Start),
      ballGuide_(engine, node_, agent, DashedLine::Caps::Both),
      marks_(node_.newNode()),
      legalMark_(newBallFrame(engine, marks_, "upbrokenlineball.png")),
      fullBallMark_(newBallFrame(engine, marks_, "downbrokenlineball.png")),
      illegalMark_(newBallFrame(engine, marks_, "ui_ingame_ban.png")) {}

void Subline::draw(const View& view) {
  const physics::Sight& sight = view.sight;
  const StagePoint ghost = physics2kivo(sight.ghost);
  const kivo::Vec2 run = kivo::Vec2(ghost) - view.cueBall;
  ghost_.setPosition(ghost);
  marks_.setPosition(ghost);
  aimLine_.node().setPosition(view.cueBall).setRotation(std::atan2(run.y, run.x));
  aimLine_.setLength(run.length());

  // Start from nothing shown, so no guide of the previous case lingers. Hiding leaves the growth
  // alone: a guide that comes back with focus still on does not grow anew.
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
    // Nearly all the speed has gone to the object ball when the cue ball keeps under 0.02.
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
