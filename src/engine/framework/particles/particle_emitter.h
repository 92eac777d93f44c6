#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/agent.h"
#include "engine/framework/particles/particle_system.h"
#include "engine/host/node.h"

namespace kivo {

class Engine;

struct EmitterOptions {
  /// Empty takes the definition's. Without a file the particles are squares.
  std::string texture;
  base::Seconds preHeat = 0;
  /// The particles live inside the emitter and follow it.
  bool attached = false;
  /// Or they live inside this node, born at the emitter's stage coordinates taken as that node's own. With neither they
  /// lie at the top of the emitter's stage and trail behind it.
  Node father;
};

/// The node that particles come from; its rotation turns those born afterwards. `->` reaches the simulation.
class ParticleEmitter : public Node {
 public:
  ParticleEmitter() = default;
  /// A new child of `parent`, emitting from the next frame of `agent` on.
  ParticleEmitter(Engine& engine, const Node& parent, const base::Agent& agent, const ParticleDefinition& definition,
                  const EmitterOptions& options = {});

  /// Only a default handle has none.
  ParticleSystem* operator->() const { return system_.get(); }

  /// Freezes emission and particles alike.
  void pause() const { agent_.pause(); }
  void resume() const { agent_.resume(); }
  /// Stops births now and removes the emitter when the last particle has died.
  void removeEmit() const;

 private:
  base::Agent agent_;
  Node swarm_;
  std::shared_ptr<ParticleSystem> system_;
};

/// An emitter from a particle designer's file. Its texture's name counts from "res://", not from the file.
ParticleEmitter newParticleEmitWithPlist(Engine& engine, const Node& parent, const base::Agent& agent,
                                         std::string_view uri, const EmitterOptions& options = {});

}  // namespace kivo
