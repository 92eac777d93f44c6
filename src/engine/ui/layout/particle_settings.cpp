/*
 * Turns the properties of a layout's particle node into one flat dictionary keyed like a particle
 * file. Two tables drive the work: plain values are copied under their new key, and colours, which
 * are lists, are split into one key for each element. Vectors such as `posVar` are split by the
 * same `spread`. Plain values and `gravity` are copied only if the node has them.
 */
#include "engine/ui/layout/particle_settings.h"

#include <array>

namespace kivo {
namespace {

struct Renaming {
  const char* property;
  const char* key;
};

// Only the properties listed here are looked up, so a plain value without a row is dropped
// silently.
constexpr auto kNumbers = std::to_array<Renaming>({
    {"emitterMode", "emitterType"},
    {"totalParticles", "maxParticles"},
    {"emissionRate", "emissionRate"},
    {"duration", "duration"},
    {"life", "particleLifespan"},
    {"lifeVar", "particleLifespanVariance"},
    {"startSize", "startParticleSize"},
    {"startSizeVar", "startParticleSizeVariance"},
    {"endSize", "finishParticleSize"},
    {"endSizeVar", "finishParticleSizeVariance"},
    {"angle", "angle"},
    {"angleVar", "angleVariance"},
    {"speed", "speed"},
    {"speedVar", "speedVariance"},
    {"tangentialAccel", "tangentialAcceleration"},
    {"tangentialAccelVar", "tangentialAccelVariance"},
    {"radialAccel", "radialAcceleration"},
    {"radialAccelVar", "radialAccelVariance"},
    {"startSpin", "rotationStart"},
    {"startSpinVar", "rotationStartVariance"},
    {"endSpin", "rotationEnd"},
    {"endSpinVar", "rotationEndVariance"},
    {"startRadius", "maxRadius"},
    {"startRadiusVar", "maxRadiusVariance"},
    {"endRadius", "minRadius"},
    {"endRadiusVar", "minRadiusVariance"},
    {"rotatePerSecond", "rotatePerSecond"},
    {"rotatePerSecondVar", "rotatePerSecondVariance"},
});

// The second name is a stem, not a whole key: a `startColorVar` of (0.1, 0.2, 0.3, 0) becomes
// `startColorVarianceRed` 0.1, `startColorVarianceGreen` 0.2 and so on.
constexpr auto kColors = std::to_array<Renaming>({
    {"startColor", "startColor"},
    {"startColorVar", "startColorVariance"},
    {"endColor", "finishColor"},
    {"endColorVar", "finishColorVariance"},
});

/// Gives each element of `list` a key of its own.
void spread(const Plist& list, const std::string& stem, std::initializer_list<const char*> endings,
            Plist::Dictionary& into) {
  // Elements are matched to endings by position alone, so the endings must stand in the list's own
  // order. Elements beyond the last ending are ignored.
  std::size_t index = 0;
  for (const char* ending : endings) into[stem + ending] = list.at(index++);
}

}  // namespace

Plist convertParticleSettings(const Plist& properties) {
  Plist::Dictionary settings;
  for (const Renaming& number : kNumbers) {
    if (const Plist* value = properties.find(number.property)) settings[number.key] = *value;
  }
  for (const Renaming& color : kColors) {
    spread(properties.at(color.property), color.key, {"Red", "Green", "Blue", "Alpha"}, settings);
  }
  // The endings are joined as they are, so the lower case matters: this gives
  // `sourcePositionVariancex`.
  spread(properties.at("posVar"), "sourcePositionVariance", {"x", "y"}, settings);
  spread(properties.at("blendFunc"), "blendFunc", {"Source", "Destination"}, settings);
  if (const Plist* gravity = properties.find("gravity")) spread(*gravity, "gravity", {"x", "y"}, settings);
  return Plist(std::move(settings));
}

}  // namespace kivo
