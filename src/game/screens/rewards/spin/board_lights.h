#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"

namespace kivo {
class Engine;
}

namespace rozu {

/// The 120 bulbs round the board. A light chases along them, and they all blink for a win.
class BoardLights {
 public:
  BoardLights(kivo::Engine& engine, const kivo::Layout& layout);

  void chase();
  void blink();
  /// Back from blinking to the chase, now or after `delay`.
  void cleanLight();
  void cleanLightAfter(base::Seconds delay);

 private:
  void chaseFrom(std::size_t light, std::size_t stride);
  void setAll(bool lit) const;

  base::Agent agent_;
  /// Each lies over its dark bulb.
  std::vector<kivo::Node> glows_;
  /// Runs the chase and its fades.
  base::ScopedAgent chase_;
  base::ScopedConnection lightTimer_;
  base::ScopedConnection idleTimer_;
};

}  // namespace rozu
