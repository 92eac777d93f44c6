#include "physics/motion/ball.h"

namespace physics {
namespace {

// A push on the surface of a solid sphere changes its spin 5/2 times as much as its velocity. So the
// slip changes 7/2 times as much, and a push of 2/7 of the slip ends it.
constexpr Real kSpinPerPush = real(2.5);
constexpr Real kSlipPerPush = real(3.5);
constexpr Real kPushToGrip = real(2.0 / 7);

/// Returns the share of the step that is left once the ball has stopped sliding.
Real slide(Ball& ball, Real deceleration) {
  const Vec slip = ball.velocity - ball.roll;
  if (slip == Vec{}) return kUnit;
  const Real slipSpeed = length(slip);
  const Real slipLostInAStep = mul(deceleration, kSlipPerPush);
  if (slipSpeed > slipLostInAStep) {
    const Vec push = scaled(slip, deceleration, slipSpeed);
    ball.velocity -= push;
    ball.roll += push * kSpinPerPush;
    return 0;
  }
  ball.velocity -= slip * kPushToGrip;
  ball.roll = ball.velocity;
  return kUnit - ratio(slipSpeed, slipLostInAStep);
}

void rollOn(Ball& ball, Real speedLost) {
  const Real speed = length(ball.velocity);
  ball.velocity = speed > speedLost ? scaled(ball.velocity, speed - speedLost, speed) : Vec{};
  ball.roll = ball.velocity;
}

Vec tipOffset(const Stroke& stroke) {
  const Vec tip{toReal(stroke.tx), toReal(stroke.ty)};
  const bool onDisc = within(tip, {kUnit, kUnit}) && length(tip) <= kUnit;
  return onDisc ? tip : unit(tip);
}

/// The push back along a cushion on a ball that slides along it at `speed` and presses it with `pressure`.
Real cushionDrag(Real speed, Real side, Real pressure, const Model& model) {
  const auto friction = [pressure](Real slip, Real coefficient) {
    const Real most = mul(pressure, coefficient);
    return std::clamp(mul(slip, kPushToGrip), -most, most);
  };
  // The rubber grips spin better than it grips a skid: side spin steers the rebound, while a plain
  // ball keeps close to the mirror angle. Together they can at most end the slip, never feed it.
  const Real drag = friction(speed, model.cushionFriction) - friction(side, model.cushionSpinFriction);
  const Real fullGrip = mul(speed - side, kPushToGrip);
  return std::clamp(drag, std::min<Real>(fullGrip, 0), std::max<Real>(fullGrip, 0));
}

}  // namespace

Real strokeSpeed(Fixed vigor, const Model& model) {
  const Real power = toReal(std::clamp(vigor, 0, kMaxVigor));
  const Real excess = std::max<Real>(std::min(power, kUnit) - model.strokeBoostFrom, 0);
  const Real boost = kUnit + mul(model.strokeBoost, mul(excess, excess));
  if (power <= kUnit) return mul(mul(power, model.strokeSpeed), boost);
  const Real fullPull = mul(model.strokeSpeed, boost);
  return fullPull + mul(fullPull, mul(power - kUnit, model.strokeGainBeyondFullPull));
}

void applyStroke(Ball& ball, const Stroke& stroke, const Model& model) {
  const Vec aim = unit({stroke.rx, stroke.ry});
  const Vec tip = tipOffset(stroke);
  const Real speed = strokeSpeed(stroke.vigor, model);
  const Real rimSpin = mul(speed, model.strokeSpin);
  ball.velocity = aim * speed;
  ball.roll = aim * mul(rimSpin, -tip.y);
  ball.side = mul(rimSpin, tip.x);
}

void applyCloth(Ball& ball, const Model& model) {
  ball.side -= std::clamp(ball.side, -model.sideSpinDecay, model.sideSpinDecay);
  const Real rollingTime = slide(ball, model.slidingDeceleration);
  if (rollingTime > 0) rollOn(ball, mul(model.rollingDeceleration, rollingTime));
}

Real collide(Ball& a, Ball& b, const Model& model) {
  const Vec normal = unit(b.position - a.position);
  const Real closing = std::max<Real>(dot(a.velocity - b.velocity, normal), 0);
  const Vec push = normal * mul(closing, (kUnit + model.ballRestitution) / 2);
  a.velocity -= push;
  b.velocity += push;
  return closing;
}

Real rebound(Ball& ball, Vec normal, const Model& model) {
  const Vec along = leftOf(normal);
  const Real closing = std::max<Real>(-dot(ball.velocity, normal), 0);
  const Real push = mul(closing, kUnit + model.cushionRestitution);
  const Real drag = cushionDrag(dot(ball.velocity, along), ball.side, push, model);

  ball.velocity += normal * push - along * drag;
  ball.side += mul(drag, kSpinPerPush);
  ball.roll -= normal * mul(dot(ball.roll, normal), kUnit - model.cushionRollKept);
  return closing;
}

}  // namespace physics
