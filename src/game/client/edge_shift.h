#pragma once

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "engine/ui/layout/layout.h"

namespace rozu {

/// How far one widget follows an edge of a screen that is larger than the design, as a factor of the screen mode's
/// modifier. Negative is left or up.
struct EdgeShift {
  std::string_view name;
  double factor = 0;
};

/// Moves widgets by whole pixels. `modify` is (widthModify, 0) or (0, heightModify).
inline void shiftToEdges(const kivo::Layout& layout, kivo::Vec2 modify, std::initializer_list<EdgeShift> shifts) {
  for (const EdgeShift& shift : shifts) {
    layout.get(shift.name).move({std::trunc(modify.x * shift.factor), std::trunc(modify.y * shift.factor)});
  }
}

}  // namespace rozu
