/*
 * Runs particle systems in fixed steps with a fixed seed and compares counts, ages and positions
 * with values worked out by hand. Most tests drive a ParticleSystem directly through one helper,
 * while the last one puts an emitter on a stage to check when its node goes away.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/framework/particles/particle_emitter.h"
#include "engine/framework/plist.h"
#include "samples.h"
#include "support/engine_rig.h"

namespace kivo {
namespace {

constexpr base::Seconds kStep = 0.01;

// Takes one step more than the duration holds, since the count runs down to 0 inclusive: 1.01 s
// gives 102 steps, and a duration of 0 still gives one. The prepare function runs before the first
// step.
ParticleSystem run(const ParticleDefinition& definition, base::Seconds duration,
                   const std::function<void(ParticleSystem&)>& prepare = {}) {
  ParticleSystem system(definition, base::Random(1));
  if (prepare) prepare(system);
  for (long steps = std::lround(duration / kStep); steps >= 0; --steps) system.advance(kStep, {.origin = {100, 200}});
  return system;
}

TEST(Particles, TheRateComesFromTheCountTheEmissionRateOrTheDensity) {
  ParticleDefinition definition{.maxParticles = 50, .lifespan = {2}};
  // Without an emission rate, the rate is the count over the life: 50 / 2 = 25 a second.
  EXPECT_EQ(run(definition, 1.01).particles().size(), 25);
  definition.emissionRate = 10;
  EXPECT_EQ(run(definition, 1.01).particles().size(), 10);
  const auto doubled = [](ParticleSystem& system) {
    // Density scales the original rate, so setting 2 twice gives 20 a second and not 40; the
    // refused values leave it as it was.
    EXPECT_TRUE(system.setDensity(2) && system.setDensity(2));
    EXPECT_FALSE(system.setDensity(0.4) || system.setDensity(251));
  };
  EXPECT_EQ(run(definition, 1.01, doubled).particles().size(), 20);
  EXPECT_TRUE(run({}, 1, [](ParticleSystem& system) { system.setDensity(1); }).particles().empty());
}

TEST(Particles, APreHeatFillsTheFirstFrameAndIsNeverNegative) {
  const auto heat = [](ParticleSystem& system) { system.preHeat(5); };
  // One particle is born every 2 / 50 = 0.04 s. Although 5 s of heat are asked for, the oldest is
  // 1.91 s old, still within its life of 2 s.
  const ParticleSystem warm = run({.maxParticles = 50, .lifespan = {2}}, 0, heat);
  EXPECT_EQ(warm.particles().size(), 48);
  EXPECT_NEAR(warm.particles().front().age, 1.95 - 0.04, 1e-9);
  // A life this short must not turn the heating time negative and leave the system empty.
  EXPECT_FALSE(run({.emissionRate = 1000, .lifespan = {0.02}}, kStep, heat).particles().empty());
}

// Ten particles are born within 1.05 s, and a life of 9 s keeps them all, so any birth after the
// restart would show in the count.
TEST(Particles, NothingRestartsAnEmitterPastItsDuration) {
  ParticleSystem system = run({.emissionRate = 10, .duration = 1.05, .lifespan = {9}}, 2);
  system.start();
  system.advance(1, {});
  EXPECT_EQ(system.particles().size(), 10);
}

TEST(Particles, EachModeMovesAsItShould) {
  // The first particle is born after 1 s, so is 0.5 s old and half way through its life.
  ParticleDefinition definition{.emissionRate = 1, .lifespan = {1}, .angle = {90}, .speed = {100}, .gravity = {80, 0}};
  definition.finishColor.a = 0.5;
  const auto expectAt = [&definition](Vec2 expected, double tolerance) {
    const ParticleSystem::Look look = run(definition, 1.5).particles().at(0).look;
    EXPECT_NEAR((look.position - expected).length(), 0, tolerance) << look.position.x << ", " << look.position.y;
    EXPECT_NEAR(look.color.a, 0.75, 1e-9);
  };
  // In 0.5 s a speed of 100 at 90 degrees lifts it by 50, to y = 150, and gravity adds 80 x 0.5 x
  // 0.5 / 2 = 10 to x.
  expectAt({110, 150}, 1e-6);

  definition.gravity = {};
  definition.radialAcceleration = {80};
  // The pull points away from the origin, so the same 10 goes to the height: 200 - 50 - 10 = 140.
  expectAt({100, 140}, 0.6);
  definition.radialAcceleration = {};
  definition.tangentialAcceleration = {16};
  expectAt({98, 150}, 0.2);

  definition.emitterType = ParticleDefinition::Type::Radial;
  definition.sourcePositionVariance = {50, 50};
  definition.maxRadius = {60};
  definition.minRadius = {20};
  definition.rotatePerSecond = {180};
  // Half way, the radius is between 60 and 20, so 40, and the angle has turned from 90 to 180
  // degrees. The position variance has no effect in this mode.
  expectAt({140, 200}, 1e-6);
}

TEST(Particles, ReadsADesignersFileAndSurvivesMangledOnes) {
  const std::string file = samples::fixture("fountain.plist");
  const ParticleDefinition fountain = readParticleDefinition(parsePlist(file));
  EXPECT_EQ(fountain.duration, std::nullopt);
  EXPECT_EQ(fountain.gravity, (Vec2{0, -260}));
  EXPECT_EQ(fountain.lifespan.variance, 0.2);
  EXPECT_EQ(fountain.startColorVariance.g, 0.1);
  EXPECT_EQ(fountain.blendFuncSource, 770);

  samples::expectSurvivesMangling(
      file, [](const std::string& mangled) { run(readParticleDefinition(parsePlist(mangled)), 0.05); });
  // An enormous rate must still let the step finish, with some particles alive.
  EXPECT_FALSE(run({.emissionRate = 1e300, .lifespan = {1}}, kStep).particles().empty());
}

TEST(Particles, RemoveEmitWaitsForTheLongestLifeAndLeavesNothing) {
  support::EngineRig rig;
  const ParticleEmitter emitter(rig.engine, rig.stage, rig.host.root(), {.lifespan = {1, 0.5}});
  emitter.setPosition(300, 200);
  rig.tick(30);
  EXPECT_EQ(emitter->particles().at(0).look.position, (Vec2{300, 200}));
  emitter.removeEmit();
  // The longest life is 1 + 0.5 = 1.5 s, or 90 frames: the emitter is alive after 89 and gone with
  // the next.
  rig.tick(89);
  EXPECT_TRUE(emitter.alive());
  rig.tick();
  EXPECT_TRUE(rig.stage.children().empty());
}

}  // namespace
}  // namespace kivo
