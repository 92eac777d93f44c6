#pragma once

#include <functional>
#include <vector>

#include "base/agent.h"
#include "engine/host/geometry.h"

namespace kivo {
class Node;
}

/// Tweens. Each runs on the frames and the clock of the agent it is given: nothing is applied during the call, a pause
/// of the agent pauses it, and it ends without its callback when the agent ends or it is cancelled. Otherwise its last
/// step applies the exact end value, and then the callback runs. A duration of 0 ends on the first frame.
namespace kivo::transition {

/// `cancel()` stops the tween where it is. Dropping the handle does not.
using Transition = base::Connection;
using Callback = std::function<void()>;
/// The value at `progress` (0 to 1) on the way from `from` to `to`.
using Interpolator = std::function<double(double from, double to, double progress)>;

[[nodiscard]] constexpr double linearInter(double from, double to, double progress) {
  return from * (1 - progress) + to * progress;
}

/// The interpolator that follows `curve(progress * ratio)`; without a curve, a straight line.
[[nodiscard]] Interpolator interManager(std::function<double(double)> curve = {}, double ratio = 1);

/// Runs `worker` every frame until it is cancelled, which it may do itself through its argument.
Transition startTransition(const base::Agent& agent, std::function<void(const Transition& self)> worker);

/// Calls `work` every frame with the progress, last with exactly 1.
Transition timePeriod(const base::Agent& agent, base::Seconds duration, std::function<void(double progress)> work,
                      Callback callback = {});

/// One value of a tween.
struct Field {
  std::function<void(double)> set;
  double from = 0;
  double to = 0;
};

Transition interpolationTransition(const base::Agent& agent, base::Seconds duration, std::vector<Field> fields,
                                   Interpolator inter = linearInter, Callback callback = {});

/// Feeds `set` the values from `from` to `to`.
Transition change(const base::Agent& agent, base::Seconds duration, std::function<void(double)> set, double from,
                  double to, Callback callback = {}, Interpolator inter = linearInter);

/// The same through a node's setter: `change(agent, node, 0.4, &Node::setAlpha, 0, 1)`.
Transition change(const base::Agent& agent, const Node& node, base::Seconds duration,
                  const Node& (Node::*set)(double) const, double from, double to, Callback callback = {},
                  Interpolator inter = linearInter);

Transition move(const base::Agent& agent, const Node& node, base::Seconds duration, Vec2 from, Vec2 to,
                Callback callback = {});

/// `move` from where the node is at the call.
Transition moveTo(const base::Agent& agent, const Node& node, base::Seconds duration, Vec2 to, Callback callback = {});

}  // namespace kivo::transition
