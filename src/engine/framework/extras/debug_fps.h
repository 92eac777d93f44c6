#pragma once

#include "base/agent.h"

namespace kivo {

/// Prints "FPS:" and the frame rate of the last five seconds of an agent's clock, every five seconds, for as long as
/// the agent runs and this object lives.
class DebugFps {
 public:
  explicit DebugFps(const base::Agent& agent);

  static constexpr base::Seconds kSpan = 5;

 private:
  base::ScopedConnection counting_;
  int frames_ = 0;
  base::Seconds next_ = kSpan;
};

}  // namespace kivo
