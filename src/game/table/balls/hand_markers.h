#pragma once

#include "base/agent.h"
#include "engine/host/node.h"

namespace kivo {
class Engine;
}

namespace rozu {

/// What shows on the cue ball while it is in hand. Both start hidden.
class HandMarkers {
 public:
  HandMarkers(kivo::Engine& engine, base::Agent agent, const kivo::Node& cueBall);

  /// The hand that says the ball may be moved.
  void showHands() const { hand_.show(); }
  void hideHands() const { hand_.hide(); }
  [[nodiscard]] bool handsShown() const { return hand_.visible(); }

  /// The halo, which fades in while the ball is carried and out when it is dropped.
  void showBigBall();
  void hideBigBall();

 private:
  base::Agent agent_;
  kivo::Node halo_;
  kivo::Node hand_;
  base::ScopedConnection fade_;
};

}  // namespace rozu
