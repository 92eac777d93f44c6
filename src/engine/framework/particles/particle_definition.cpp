/*
 * Turns a particle designer's dictionary into a ParticleDefinition, starting from the defaults and
 * replacing just what the dictionary holds. Numbers pass through one checked lookup, and the
 * overloads for compound values build their keys by adding suffixes to a base name. Angles stay in
 * degrees here; the simulation converts them. The emitter type also decides whether the radial and
 * tangential accelerations are read.
 */
#include "engine/framework/particles/particle_definition.h"

#include <cmath>
#include <stdexcept>

#include "engine/framework/formats/number_text.h"
#include "engine/framework/plist.h"

namespace kivo {
namespace {

constexpr double kEndless = -1;
constexpr double kRadialType = 1;
// Also keeps the cast in findWhole() within the range of int.
constexpr double kLargestNumber = 1e9;

/// Overwrites fields with the entries that the dictionary has.
class Fields {
 public:
  // Keeps a reference, so the dictionary must outlive this object.
  explicit Fields(const Plist& dictionary) : dictionary_(dictionary) {}

  // A missing key gives nothing and is no error; a present key with an unusable value throws.
  [[nodiscard]] std::optional<double> find(const std::string& key) const {
    const Plist* entry = dictionary_.find(key);
    if (entry == nullptr) return std::nullopt;
    const std::optional<double> number = entry->isString() ? parseFiniteNumber(entry->asString()) : entry->asNumber();
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!number || !(std::abs(*number) <= kLargestNumber)) throw std::runtime_error("Particles: bad value for " + key);
    return number;
  }

  [[nodiscard]] std::optional<int> findWhole(const std::string& key) const {
    const std::optional<double> number = find(key);
    // The cast drops the fraction: 3.7 becomes 3.
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
  }

  void read(const std::string& key, double& field) const { field = find(key).value_or(field); }

  void read(const std::string& key, Spread& field) const {
    // For "angle" this reads "angle" and "angleVariance".
    read(key, field.value);
    read(key + "Variance", field.variance);
  }

  void read(const std::string& key, Vec2& field) const {
    // The suffixes are lower case, as in "gravityx" and "gravityy".
    read(key + "x", field.x);
    read(key + "y", field.y);
  }

  void read(const std::string& key, Color& field) const {
    read(key + "Red", field.r);
    read(key + "Green", field.g);
    read(key + "Blue", field.b);
    read(key + "Alpha", field.a);
  }

 private:
  const Plist& dictionary_;
};

}  // namespace

ParticleDefinition readParticleDefinition(const Plist& dictionary) {
  const Fields fields(dictionary);
  ParticleDefinition definition;
  fields.read("maxParticles", definition.maxParticles);
  definition.emissionRate = fields.find("emissionRate");
  // Both -1 and a missing entry leave the duration empty, which means no end. Zero is kept as a
  // real duration.
  if (const auto duration = fields.find("duration"); duration != kEndless) definition.duration = duration;
  // A missing type compares unequal to 1 and stays Gravity, as does a value such as 2.
  if (fields.find("emitterType") == kRadialType) definition.emitterType = ParticleDefinition::Type::Radial;

  fields.read("particleLifespan", definition.lifespan);
  fields.read("sourcePosition", definition.sourcePosition);
  fields.read("sourcePositionVariance", definition.sourcePositionVariance);
  fields.read("angle", definition.angle);
  fields.read("startColor", definition.startColor);
  fields.read("startColorVariance", definition.startColorVariance);
  fields.read("finishColor", definition.finishColor);
  fields.read("finishColorVariance", definition.finishColorVariance);
  fields.read("startParticleSize", definition.startSize);
  fields.read("finishParticleSize", definition.finishSize);
  fields.read("rotationStart", definition.rotationStart);
  fields.read("rotationEnd", definition.rotationEnd);

  fields.read("speed", definition.speed);
  fields.read("gravity", definition.gravity);
  // A type that is neither 0 nor 1 flies on plain parabolas.
  if (fields.find("emitterType").value_or(0) == 0) {
    // Read piece by piece because the variance keys shorten the name to "Accel", which the Spread
    // overload would not produce.
    fields.read("radialAcceleration", definition.radialAcceleration.value);
    fields.read("radialAccelVariance", definition.radialAcceleration.variance);
    fields.read("tangentialAcceleration", definition.tangentialAcceleration.value);
    fields.read("tangentialAccelVariance", definition.tangentialAcceleration.variance);
  }

  // Read for every type, though only radial motion uses the values.
  fields.read("maxRadius", definition.maxRadius);
  fields.read("minRadius", definition.minRadius);
  fields.read("rotatePerSecond", definition.rotatePerSecond);

  definition.blendFuncSource = fields.findWhole("blendFuncSource");
  definition.blendFuncDestination = fields.findWhole("blendFuncDestination");
  // An empty name leads to plain squares unless the emitter's options supply a texture.
  definition.textureFileName = dictionary.findString("textureFileName").value_or("");
  return definition;
}

}  // namespace kivo
