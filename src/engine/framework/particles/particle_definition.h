#pragma once

#include <optional>
#include <string>

#include "engine/host/color.h"
#include "engine/host/geometry.h"

namespace kivo {

class Plist;

/// A number drawn for each particle from `value` give or take `variance`.
struct Spread {
  double value = 0;
  double variance = 0;
};

/// What an emitter emits, as particle designers describe it: degrees, seconds and pixels, with y growing upward for
/// angles and gravity.
struct ParticleDefinition {
  enum class Type { Gravity, Radial };

  /// With the average lifespan it sets the rate, unless `emissionRate` does.
  double maxParticles = 120;
  /// Particles a second.
  std::optional<double> emissionRate;
  /// Seconds of emission; absent has no end.
  std::optional<double> duration;
  Type emitterType = Type::Gravity;

  Spread lifespan;
  Vec2 sourcePosition;
  Vec2 sourcePositionVariance;
  Spread angle;
  Color startColor = kWhite;
  Color startColorVariance = kTransparent;
  Color finishColor = kTransparent;
  Color finishColorVariance = kTransparent;
  Spread startSize{0, 1};
  Spread finishSize{1, 0};
  Spread rotationStart;
  Spread rotationEnd;

  // The gravity type
  Spread speed;
  Vec2 gravity;
  Spread radialAcceleration;
  Spread tangentialAcceleration;

  // The radial type
  Spread maxRadius;  ///< At birth.
  Spread minRadius;  ///< At death.
  Spread rotatePerSecond;

  /// OpenGL's numbers.
  std::optional<int> blendFuncSource;
  std::optional<int> blendFuncDestination;
  std::string textureFileName;
};

/// Reads a dictionary with a particle designer's keys, all of which are optional. Numbers may be given as text. Throws
/// `std::runtime_error` for a value of another kind.
[[nodiscard]] ParticleDefinition readParticleDefinition(const Plist& dictionary);

}  // namespace kivo
