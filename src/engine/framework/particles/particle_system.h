#pragma once

#include <optional>
#include <vector>

#include "base/agent.h"
#include "base/random.h"
#include "engine/framework/particles/particle_definition.h"

namespace kivo {

/// The births, lives and deaths of one emitter's particles. It draws nothing and knows no node.
class ParticleSystem {
 public:
  /// A particle as it is to be shown, y growing downward.
  struct Look {
    Vec2 position;
    double rotation = 0;
    double size = 0;
    Color color;
  };

  /// What a particle fixes at its birth, y growing upward in all but `origin`.
  struct Particle {
    Look look;
    base::Seconds birth = 0;
    base::Seconds lifespan = 0;
    base::Seconds age = 0;
    Look start;
    Look finish;
    Vec2 origin;
    Vec2 offset;
    double direction = 0;
    Vec2 velocity;
    Vec2 gravity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    Vec2 displacement;
    double angularSpeed = 0;
    double startRadius = 0;
    double endRadius = 0;
  };

  /// Where the emitter stands and how it is turned, for the particles born in a step.
  struct Source {
    Vec2 origin;
    double rotation = 0;
  };

  ParticleSystem(ParticleDefinition definition, base::Random random);

  /// The first step covers the pre-heat in place of `step`.
  void advance(base::Seconds step, const Source& source);
  /// The oldest first.
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }

  /// Starts as if it had run that long, or as long as a particle lives. Too late after the first step.
  void preHeat(base::Seconds duration);
  /// The living particles live on. Nothing restarts an emitter whose duration is over.
  void stop() { emitting_ = false; }
  void start() { emitting_ = true; }
  /// Aims for `density` times the definition's count. Refused, with false, outside 10 to 5000 particles.
  bool setDensity(double density);
  /// These two hold for the particles born from now on.
  void setGravity(Vec2 gravity) { definition_.gravity = gravity; }
  void setParticlePosition(Vec2 position) { definition_.sourcePosition = position; }

  [[nodiscard]] base::Seconds maxLife() const { return definition_.lifespan.value + definition_.lifespan.variance; }

 private:
  enum class Motion { Ballistic, Integrated, Radial };

  [[nodiscard]] base::Seconds averageLife() const;
  void emit(base::Seconds step, const Source& source);
  [[nodiscard]] Particle newParticle(base::Seconds birth, const Source& source);
  [[nodiscard]] double draw(Spread spread);
  [[nodiscard]] Color draw(const Color& color, const Color& variance);
  void update(Particle& particle, base::Seconds age) const;

  ParticleDefinition definition_;
  base::Random random_;
  Motion motion_ = Motion::Ballistic;
  double count_ = 0;
  double rate_ = 0;
  bool emitting_ = true;
  base::Seconds preHeat_ = 0;
  std::optional<base::Seconds> timeline_;
  /// Time that has passed without its births.
  base::Seconds owed_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace kivo
