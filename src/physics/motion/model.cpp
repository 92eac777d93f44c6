#include "physics/motion/model.h"

#include "physics/step.h"

namespace physics {
namespace {

// The factors were fitted so that the strokes recorded in the lessons play out as they were
// recorded. Changing one changes every shot: the lessons and the pinned hash must then be made anew.
constexpr Real kSlidingFactor = real(0.2);
constexpr Real kRollingFactor = real(0.0983);
constexpr Real kSideSpinFactor = real(0.2);
constexpr Real kStrokeSpinFactor = real(1.4);
// A full pull breaks at 1.75 times the speed that a linear stroke would reach: 7.6 units a second, 8 m/s on a table of
// this size, as a good player breaks. Strokes below the knee, those of positional play, keep their speed.
constexpr double kKnee = 0.45;
constexpr double kFullPullGain = 1.75;
constexpr Real kStrokeKnee = real(kKnee);
constexpr Real kStrokeBoost = real((kFullPullGain - 1) / ((1 - kKnee) * (1 - kKnee)));
// Beyond a full pull the speed rises only an eighth of a full pull's for each further pull: the Power chalk's double
// pull breaks at 9 m/s, a strong real break that scratches and sinks the 8 hardly more often than a full one.
constexpr Real kGainBeyondFullPull = real(0.125);
constexpr Real kBallLiveliness = real(0.983);
constexpr Real kCushionLiveliness = real(1.012);
constexpr Real kCushionFrictionFactor = real(0.5);
constexpr Real kCushionSpinFactor = real(2);
constexpr Real kCushionRollFactor = real(1.0 / 3);

constexpr Real kLeastDeceleration = real(1e-5);
constexpr Real kLeastRadius = real(0.01);
constexpr Real kLargestRadius = real(0.05);
constexpr Real kFastestStroke = real(0.1);

/// `constant` times `factor`, from `least` to one.
Real fraction(Fixed constant, Real factor, Real least = 0) { return std::clamp(constant * factor / ONE, least, kUnit); }

}  // namespace

Model Model::from(const Constants& constants) {
  const Real speedPerSecond = ratio(constants.hit_max, std::max(constants.ball_m, 1));
  return {
      .radius = std::clamp(toReal(constants.ball_r), kLeastRadius, kLargestRadius),
      .strokeSpeed = std::clamp<Real>(speedPerSecond / kStepsPerSecond, 0, kFastestStroke),
      .strokeBoostFrom = kStrokeKnee,
      .strokeBoost = kStrokeBoost,
      .strokeGainBeyondFullPull = kGainBeyondFullPull,
      .strokeSpin = fraction(constants.hit_coefficient, kStrokeSpinFactor),
      .slidingDeceleration = fraction(constants.sliding_friction, kSlidingFactor, kLeastDeceleration),
      .rollingDeceleration = fraction(constants.rolling_friction, kRollingFactor, kLeastDeceleration),
      .sideSpinDecay = fraction(constants.ange_friction, kSideSpinFactor),
      .ballRestitution = fraction(constants.crash_coefficient, kBallLiveliness),
      .cushionRestitution = fraction(constants.line_cut, -kCushionLiveliness),
      .cushionFriction = fraction(constants.line_friction, kCushionFrictionFactor),
      .cushionSpinFriction = fraction(constants.line_friction, kCushionSpinFactor),
      .cushionRollKept = fraction(constants.line_ange_cut, kCushionRollFactor),
  };
}

}  // namespace physics
