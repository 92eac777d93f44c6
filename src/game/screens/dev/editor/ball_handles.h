#pragma once

#include <map>

#include "base/agent.h"
#include "base/signal.h"
#include "engine/ui/touch/touch_node.h"
#include "game/shell/coordinates.h"

namespace kivo {
class Ui;
}

namespace rozu {

class PoolMoveball;

/// The balls under the finger in edit mode: a tap selects one, and a drag carries one and all that are selected.
class BallHandles {
 public:
  BallHandles(kivo::Ui& ui, const base::Agent& agent, PoolMoveball& game);
  BallHandles(const BallHandles&) = delete;
  BallHandles& operator=(const BallHandles&) = delete;

  void deselectAll();
  void parkSelected();
  void nudgeSelected(kivo::Vec2 step);

  /// That ball was dragged or nudged.
  base::Signal<int> moved;

 private:
  void followMode();
  void toggle(int number);
  void beginDrag(int number);
  void drag(int number, const kivo::TouchEvent& touch);

  kivo::Ui& ui_;
  PoolMoveball& game_;
  std::vector<kivo::Node> grips_;
  /// The selected balls with their markers, the highest first.
  std::map<int, kivo::Node, std::greater<>> moveList_;
  /// Where each selected ball stood from the dragged one when the drag began.
  std::map<int, kivo::Vec2> followers_;
  kivo::Node dragGuides_;
};

}  // namespace rozu
