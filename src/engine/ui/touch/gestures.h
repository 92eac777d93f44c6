#pragma once

#include <memory>

#include "base/agent.h"

namespace kivo {

class TouchEvent;
class TouchNode;
class TouchTree;

/// In screen pixels, |dx| + |dy| from the press. Reaching a limit is not yet passing it.
inline constexpr double kHoldSlack = 5;
inline constexpr double kDragThreshold = 25;
inline constexpr base::Seconds kHoldTime = 0.5;

// Each is called with a press that lies in the node's shape, and follows that touch from then on.

void recogniseTap(const std::shared_ptr<TouchNode>& node, TouchEvent& press);
void recogniseHold(const std::shared_ptr<TouchNode>& node, TouchEvent& press);
void recogniseTouch(const std::shared_ptr<TouchNode>& node, TouchEvent& press);
void recogniseDrag(const std::shared_ptr<TouchNode>& node, TouchEvent& press, TouchTree& tree);

}  // namespace kivo
