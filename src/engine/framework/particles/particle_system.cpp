/*
 * Simulates an emitter's particles on a timeline of its own, which advance() moves forward before
 * it emits, removes the dead and updates the rest, in that order. Motion is computed with y upward
 * and flipped when the look is written. The constructor picks one of three motions: ballistic and
 * radial positions follow directly from the age, while the integrated one accumulates from update
 * to update. The pre-heat must be set before the first advance().
 */
#include "engine/framework/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kivo {
namespace {

using Particle = ParticleSystem::Particle;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr base::Seconds kPreHeatMargin = 0.05;
constexpr double kFewestByDensity = 10;
constexpr double kMostByDensity = 5000;
// Far more than any effect needs. It keeps a mangled rate from eating the frame and the memory.
constexpr std::size_t kMostParticles = 20'000;
constexpr double kSubStepsPerSecond = 30;
constexpr double kMostSubSteps = 30;

Vec2 heading(double angle) { return {std::cos(angle), std::sin(angle)}; }

bool isZero(Spread spread) { return spread.value == 0 && spread.variance == 0; }

Color mix(const Color& from, const Color& to, double t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

void integrate(Particle& particle, base::Seconds duration) {
  // The added one keeps the count above zero. A duration of 0.05 s gives 2 steps of 0.025 s; 2 s
  // hits the cap and gives 30 longer steps.
  const int subSteps = static_cast<int>(std::min(std::floor(duration * kSubStepsPerSecond) + 1, kMostSubSteps));
  const base::Seconds step = duration / subSteps;
  for (int i = 0; i < subSteps; ++i) {
    const Vec2 away = particle.displacement + particle.offset;
    // At the exact centre atan2 yields 0, so the particle is pushed along x, where normalizing the
    // vector would divide by zero.
    const Vec2 outward = heading(std::atan2(away.y, away.x));
    const Vec2 sideways{-outward.y, outward.x};
    const Vec2 pull = outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration;
    particle.velocity += (pull + particle.gravity) * step;
    // Uses the velocity just updated, so swapping these two lines would change the paths.
    particle.displacement += particle.velocity * step;
  }
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleDefinition definition, base::Random random)
    : definition_(std::move(definition)), random_(random) {
  if (definition_.emitterType == ParticleDefinition::Type::Radial) {
    motion_ = Motion::Radial;
    // Radial paths are set by their radii around the source, so a random offset would shift their
    // centre.
    definition_.sourcePositionVariance = {};
  } else if (!isZero(definition_.radialAcceleration) || !isZero(definition_.tangentialAcceleration)) {
    motion_ = Motion::Integrated;
  }
  // A rate of 20 and an average life of 3 s make a count of 60. Without a rate, a count of 120
  // over 2 s makes 60 births a second.
  count_ = definition_.emissionRate ? *definition_.emissionRate * averageLife() : definition_.maxParticles;
  rate_ = definition_.emissionRate.value_or(averageLife() > 0 ? count_ / averageLife() : 0);
}

void ParticleSystem::advance(base::Seconds step, const Source& source) {
  // An empty timeline marks the first call. Without a pre-heat that step is 0 and bears nothing.
  if (!timeline_) step = preHeat_;
  timeline_ = timeline_.value_or(0) + step;
  const base::Seconds now = *timeline_;
  // Checked before emitting, so the step that reaches the end of the duration bears no particles.
  if (definition_.duration && now >= *definition_.duration) emitting_ = false;
  if (emitting_ && rate_ > 0) emit(step, source);

  // Runs after the births because a long step may bear particles that are already over. It also
  // removes lifespans of zero or less, so update() never divides by them. The order of birth is
  // kept.
  std::erase_if(particles_, [now](const Particle& particle) { return now - particle.birth >= particle.lifespan; });
  for (Particle& particle : particles_) update(particle, now - particle.birth);
}

void ParticleSystem::preHeat(base::Seconds duration) {
  const base::Seconds lifespan = definition_.lifespan.value;
  // For a lifespan of 2 s, a request of 5 s becomes 1.95 s and one of 1 s stays. The lower bound
  // covers lifespans shorter than the margin.
  preHeat_ = std::max(lifespan < duration ? lifespan - kPreHeatMargin : duration, 0.0);
}

bool ParticleSystem::setDensity(double density) {
  // Starts from the original count, so repeated calls do not multiply up.
  const double count = count_ * density;
  if (!(count >= kFewestByDensity && count <= kMostByDensity)) return false;
  rate_ = averageLife() > 0 ? count / averageLife() : 0;
  return true;
}

base::Seconds ParticleSystem::averageLife() const {
  // The shortest life is cut at zero: 1 give or take 2 averages (0 + 3) / 2 = 1.5.
  return (std::max(definition_.lifespan.value - definition_.lifespan.variance, 0.0) + maxLife()) / 2;
}

void ParticleSystem::emit(base::Seconds step, const Source& source) {
  // Needs a positive rate, which advance() checks.
  const base::Seconds period = 1 / rate_;
  // At 10 births a second, 0.25 s owed bears particles aged 0.15 and 0.05 s and carries 0.05 s
  // over.
  for (owed_ += step; owed_ > period;) {
    if (particles_.size() == kMostParticles) {
      // Drops the debt, so that no burst follows once there is room again.
      owed_ = 0;
      return;
    }
    owed_ -= period;
    // Born when it was due, so that a stream is even at any frame rate.
    particles_.push_back(newParticle(*timeline_ - owed_, source));
  }
}

Particle ParticleSystem::newParticle(base::Seconds birth, const Source& source) {
  const ParticleDefinition& spec = definition_;
  Particle particle;
  particle.birth = birth;
  particle.lifespan = draw(spec.lifespan);
  particle.start = {.rotation = draw(spec.rotationStart) * kRadiansPerDegree,
                    .size = draw(spec.startSize),
                    .color = draw(spec.startColor, spec.startColorVariance)};
  particle.finish = {.rotation = draw(spec.rotationEnd) * kRadiansPerDegree,
                     .size = draw(spec.finishSize),
                     .color = draw(spec.finishColor, spec.finishColorVariance)};
  // Fixed at birth, so a moving emitter leaves its particles behind.
  particle.origin = source.origin + spec.sourcePosition;
  particle.offset = {draw({0, spec.sourcePositionVariance.x}), draw({0, spec.sourcePositionVariance.y})};
  // The source's rotation is already in radians and is added unconverted.
  particle.direction = draw(spec.angle) * kRadiansPerDegree + source.rotation;
  particle.velocity = heading(particle.direction) * draw(spec.speed);
  particle.gravity = spec.gravity;
  particle.radialAcceleration = draw(spec.radialAcceleration);
  particle.tangentialAcceleration = draw(spec.tangentialAcceleration);
  particle.angularSpeed = draw(spec.rotatePerSecond) * kRadiansPerDegree;
  particle.startRadius = draw(spec.maxRadius);
  particle.endRadius = draw(spec.minRadius);
  return particle;
}

// Uniform around the value: 50 with variance 10 gives 40 to 60.
double ParticleSystem::draw(Spread spread) { return spread.value + spread.variance * random_.real(-1, 1); }

Color ParticleSystem::draw(const Color& color, const Color& variance) {
  return {draw({color.r, variance.r}), draw({color.g, variance.g}), draw({color.b, variance.b}),
          draw({color.a, variance.a})};
}

void ParticleSystem::update(Particle& particle, base::Seconds age) const {
  // Runs from 0 to just under 1, because advance() has removed all that reached their lifespan.
  const double life = age / particle.lifespan;
  switch (motion_) {
    case Motion::Ballistic:
      // Computed from birth each time, so the path does not depend on the frame rate.
      particle.displacement = particle.velocity * age + particle.gravity * (age * age / 2);
      break;
    case Motion::Integrated:
      // Covers just the time since the last update, so particle.age must be overwritten only
      // afterwards.
      integrate(particle, age - particle.age);
      break;
    case Motion::Radial:
      // The half turn starts the particle opposite its direction, so a shrinking radius moves it
      // along that direction. From 100 to 0, a quarter of its life leaves a radius of 75.
      particle.displacement = heading(particle.direction + std::numbers::pi + particle.angularSpeed * age) *
                              std::lerp(particle.startRadius, particle.endRadius, life);
      break;
  }
  particle.age = age;

  const Vec2 away = particle.offset + particle.displacement;
  particle.look = {.position = particle.origin + Vec2{away.x, -away.y},
                   .rotation = std::lerp(particle.start.rotation, particle.finish.rotation, life),
                   .size = std::lerp(particle.start.size, particle.finish.size, life),
                   .color = mix(particle.start.color, particle.finish.color, life)};
}

}  // namespace kivo
