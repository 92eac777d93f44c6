#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/agent.h"
#include "engine/host/node.h"

namespace rozu {

/// One attribute of one node on its way between two values.
struct NodeMove {
  kivo::Node node;
  /// Such as `&kivo::Node::setX` or `&kivo::Node::setAlpha`.
  const kivo::Node& (kivo::Node::*att)(double) const = nullptr;
  double from = 0;
  double to = 0;
  /// Shapes the progress, 0 to 1. A straight line when absent.
  std::function<double(double)> inter = {};
};

struct MoveOptions {
  base::Seconds time = 0;
  /// Plays the moves backwards.
  bool anti = false;
  /// Shows every node first.
  bool show = false;
};

/// Sets all start values at once, then runs the moves together.
base::Connection transition_moves(const base::Agent& agent, std::vector<NodeMove> moves, MoveOptions options,
                                  std::function<void()> callback = {});

/// A panel that grows from nothing while its mask, if it has one, darkens. Meant to take `kMoveEffectTime`.
[[nodiscard]] std::vector<NodeMove> getMoveEffect(const kivo::Node& panel, const kivo::Node& mask = {});
/// A tip that fades in while its mask darkens.
[[nodiscard]] std::vector<NodeMove> getDialogTipEffect(const kivo::Node& tip, const kivo::Node& mask);
inline constexpr base::Seconds kMoveEffectTime = 0.2;

/// A number on its way, and the scale at which to show it so that it pulses.
using CountStep = std::function<void(std::int64_t value, double scale)>;

/// Counts up or down over 50 frames. The last one gives exactly (`to`, 1), to `last` if there is one.
base::Connection updateText(const base::Agent& agent, std::int64_t from, std::int64_t to, CountStep frame,
                            CountStep last = {});

/// Takes a node's brightness from `from` to `to` in `time`, and back in as long again.
void fuliker(const kivo::Node& node, const base::Agent& agent, base::Seconds time, double from, double to);

}  // namespace rozu
