#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"

namespace rozu {

class Pool8;

/// The balls that each player has still to pot, under their names.
class Racks {
 public:
  Racks(base::Agent agent, kivo::Layout layout, const Pool8& game);
  Racks(const Racks&) = delete;
  Racks& operator=(const Racks&) = delete;

  /// Blinks the balls that have gone, and then closes the gaps. An open table has no racks.
  void redraw();

 private:
  struct Rack {
    std::vector<kivo::Node> slots;
    /// Those on show, slot by slot.
    std::vector<int> balls;
  };

  void blinkPotted(const Rack& rack) const;
  void fill(Rack& rack, int group) const;

  base::Agent agent_;
  kivo::Layout layout_;
  const Pool8& game_;
  Rack own_;
  Rack opponents_;
};

}  // namespace rozu
