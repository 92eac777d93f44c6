#pragma once

#include "base/agent.h"
#include "base/signal.h"

namespace kivo {
class Ui;
}

namespace rozu {

class Rozu;

/// Lets a finger carry the cue ball while the player has it in hand.
class CueBallDrag {
 public:
  CueBallDrag(kivo::Ui& ui, base::Agent agent) : ui_(ui), agent_(std::move(agent)) {}

  /// Shows the hand and takes drags, in place of any earlier attachment.
  void attach(Rozu& game);
  /// A ball that is being carried stays where it is.
  void detach() const { attachment_.remove(); }

  base::Signal<> pickedUp;
  base::Signal<> dropped;

 private:
  kivo::Ui& ui_;
  base::Agent agent_;
  base::Agent attachment_;
};

}  // namespace rozu
