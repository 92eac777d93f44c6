/*
 * Ties a scroll value to a layer's position, with the sign turned, and widens the range by the
 * `pinBack` allowance.
 */
#include "engine/ui/scroll/scroll_args.h"

#include <algorithm>

#include "engine/host/node.h"

namespace kivo {

ScrollArgs ScrollArgs::moving(const Node& layer, Axis axis, double minValue, double maxValue, const ScrollFeel& feel) {
  return {.axis = axis,
          .getPosition = [layer, axis] { return axis == Axis::X ? -layer.x() : -layer.y(); },
          .setPosition = [layer, axis](double value) { axis == Axis::X ? layer.setX(-value) : layer.setY(-value); },
          .minValue = minValue,
          .maxValue = maxValue,
          .feel = feel};
}

double ScrollArgs::lowest() const { return minValue - feel.pinBack.value_or(0); }

// A maximum below the minimum counts as the minimum, so content that is too short does not turn
// the range upside down.
double ScrollArgs::highest() const { return std::max(minValue, maxValue) + feel.pinBack.value_or(0); }

}  // namespace kivo
