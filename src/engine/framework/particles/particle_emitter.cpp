/*
 * Ties a particle simulation to the scene. The emitter node says where particles are born, a
 * separate swarm node draws them, and a child agent advances the simulation each frame. All three
 * share the system, so particles can outlive the emitter node when the swarm hangs elsewhere.
 * Cleanup happens either in the frame callback, once a node is gone, or through the timer that
 * removeEmit() sets.
 */
#include "engine/framework/particles/particle_emitter.h"

#include <algorithm>
#include <bit>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/framework/uri.h"
#include "engine/host/canvas.h"
#include "engine/host/files.h"
#include "engine/host/host.h"

namespace kivo {
namespace {

constexpr double kSquareSide = 40;
constexpr unsigned kLargestRoundedWidth = 1U << 12U;

// A missing or unknown number is logged and replaced by One, so drawing goes on.
BlendFactor blendFactor(std::optional<int> number) {
  if (const auto factor = number ? blendFactorFromNumber(*number) : std::nullopt) return *factor;
  base::log("blend func id:\t{}\t not supported yet, setted it to GL_ONE", number ? std::to_string(*number) : "nil");
  return BlendFactor::One;
}

TexturePtr findTexture(Host& host, const std::string& name) {
  if (name.empty() || !host.files().exists(uri::absolute(name))) return nullptr;
  TexturePtr texture = host.resources().texture(uri::absolute(name));
  // A picture without width counts as no texture, and the swarm falls back to squares.
  return texture->size().width > 0 ? texture : nullptr;
}

/// The particle size at which a picture is drawn unscaled: the next power of two above its width.
double measureOf(double width) {
  const auto whole = static_cast<unsigned>(width);
  // Adding one makes the power strictly greater than the width: 63 gives 64, but 64 gives 128.
  // From 4096 on the width itself is used, which also keeps bit_ceil within its range.
  return whole >= kLargestRoundedWidth ? width : std::max(std::bit_ceil(whole + 1), 2U);
}

/// All particles of an emitter, in one draw call.
class Swarm final : public Presentation {
 public:
  // The picture is built from texture_ and the measure from picture_, so the order in which these
  // members are declared matters.
  Swarm(std::shared_ptr<const ParticleSystem> system, TexturePtr texture, Blend blend)
      : system_(std::move(system)),
        texture_(std::move(texture)),
        blend_(blend),
        picture_(Box::anchored(texture_ ? texture_->size() : Size{kSquareSide, kSquareSide})),
        measure_(texture_ ? measureOf(picture_.width) : kSquareSide) {}

  void draw(Canvas& canvas) override {
    canvas.setBlend(blend_);
    for (const ParticleSystem::Particle& particle : system_->particles()) {
      const ParticleSystem::Look& look = particle.look;
      // Besides saving work, this keeps mask() from dividing by zero.
      if (look.color.a <= 0) continue;
      const Canvas::Scope scope(canvas);
      // A picture 64 wide has the measure 128, so a particle of size 64 is drawn at half scale.
      canvas.transform(Transform::placing(look.position, Vec2{1, 1} * (look.size / measure_), look.rotation));
      canvas.tint(mask(look.color));
      if (texture_) {
        canvas.drawTexture(*texture_, picture_, Box::anchored(texture_->texelSize(), anchor::kTopLeft));
      } else {
        canvas.fillRect(picture_);
      }
    }
  }

 private:
  /// The renderer multiplies every colour by its alpha. That stands in for the factor `SrcAlpha`, and under any other
  /// it has to be undone.
  [[nodiscard]] Color mask(const Color& color) const {
    // Random variance can push components outside 0 to 1.
    const auto unit = [](double component) { return std::clamp(component, 0.0, 1.0); };
    // With the factor One, red 0.5 and alpha 0.25 give 2 here, which the renderer's multiplication
    // brings back to 0.5.
    const double divisor = blend_.source == BlendFactor::SrcAlpha ? 1 : unit(color.a);
    return {unit(color.r) / divisor, unit(color.g) / divisor, unit(color.b) / divisor, unit(color.a)};
  }

  std::shared_ptr<const ParticleSystem> system_;
  TexturePtr texture_;
  Blend blend_;
  Box picture_;
  double measure_;
};

}  // namespace

ParticleEmitter::ParticleEmitter(Engine& engine, const Node& parent, const base::Agent& agent,
                                 const ParticleDefinition& definition, const EmitterOptions& options)
    : Node(parent.newNode()),
      agent_(agent.child()),
      system_(std::make_shared<ParticleSystem>(definition, base::Random(engine.host().random().next()))) {
  // Has to happen before the first frame, the only one that uses the pre-heat.
  system_->preHeat(options.preHeat);

  const Node emitter = *this;
  Node home = options.father == Node() ? Node(stage()) : options.father;
  // Attachment overrides a father that is also given.
  if (options.attached) home = emitter;
  const std::string& textureName = options.texture.empty() ? definition.textureFileName : options.texture;
  swarm_ =
      home.add<Swarm>(system_, findTexture(engine.host(), textureName),
                      Blend{blendFactor(definition.blendFuncSource), blendFactor(definition.blendFuncDestination)});

  // The callback holds copies of the handles rather than `this`, because the ParticleEmitter
  // object may be copied or destroyed while the nodes live on.
  agent_.onFrame([emitter, own = agent_, swarm = swarm_, system = system_, attached = options.attached](
                     base::Seconds, base::Seconds step) {
    if (!emitter.alive()) system->stop();
    // A lost swarm ends everything at once, while a lost emitter waits for its last particle. An
    // emitter that is merely stopped stays and can be started again.
    if (!swarm.alive() || (!emitter.alive() && system->particles().empty())) {
      swarm.remove();
      emitter.remove();
      return own.remove();
    }
    // Attached particles already live in the emitter's space, so their origin is zero.
    system->advance(step, {attached ? Vec2() : emitter.localToWorld(), emitter.rotation()});
    swarm.bringToFront();  // Particles are always younger than their siblings.
  });
}

void ParticleEmitter::removeEmit() const {
  if (!system_) return;
  system_->stop();
  // No lifespan drawn can exceed maxLife(), so every particle is due to die by then.
  agent_.setTimeout(system_->maxLife(), [emitter = *this] {
    emitter.swarm_.remove();
    emitter.remove();
    emitter.agent_.remove();
  });
}

ParticleEmitter newParticleEmitWithPlist(Engine& engine, const Node& parent, const base::Agent& agent,
                                         std::string_view uri, const EmitterOptions& options) {
  return {engine, parent, agent, readParticleDefinition(engine.parseUri(uri)), options};
}

}  // namespace kivo
