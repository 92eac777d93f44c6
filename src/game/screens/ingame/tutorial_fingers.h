#pragma once

#include "base/agent.h"
#include "engine/host/node.h"

namespace rozu {

class PoolGuide;
class PowerSlider;

/// A finger that drags up and down beside the table while the cue turns with it, over and over.
class AimDemonstration {
 public:
  AimDemonstration(const base::Agent& agent, const kivo::Node& overlay, PoolGuide& game);

  /// For good. The aim stays where it is.
  void stop() const { agent_.remove(); }

 private:
  void cycle();
  void sweep(double from, double to, std::function<void()> then = {});

  base::Agent agent_;
  kivo::Node finger_;
  PoolGuide& game_;
  base::ScopedAgent cycle_;
};

/// A finger that pulls the power slider, over and over.
class SliderDemonstration {
 public:
  SliderDemonstration(base::Agent agent, const kivo::Node& overlay, const PowerSlider& slider);

  /// From the beginning.
  void start();
  void stop();

 private:
  void pull();

  base::Agent agent_;
  kivo::Node finger_;
  const PowerSlider& slider_;
  base::ScopedAgent running_;
};

}  // namespace rozu
