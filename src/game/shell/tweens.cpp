/*
 * Builds small animations on the engine's transitions. Lists of `NodeMove` describe what changes,
 * and `transition_moves` runs such a list under one clock; `getMoveEffect` extends the list that
 * `getDialogTipEffect` makes. Counting goes by frames instead of time, and the brightness flash
 * chains two transitions, the second started by the end of the first.
 */
#include "game/shell/tweens.h"

#include <cmath>

#include "engine/framework/transition.h"

namespace rozu {
namespace {

using kivo::Node;

constexpr double kMaskAlpha = 0.7;
constexpr int kCountFrames = 50;

/// Swells over four frames, jumps to its peak and sinks slowly.
double countScale(int frame) {
  constexpr double kSwell = 0.3;
  // Frame 4 gives 1.3, frame 5 about 1.46 and frame 49 about 1.09; the final step of the count
  // then sets 1.
  return 1 + (frame <= 4 ? kSwell * frame / 4 : kSwell * (60 - frame) / 36);
}

}  // namespace

base::Connection transition_moves(const base::Agent& agent, std::vector<NodeMove> moves, MoveOptions options,
                                  std::function<void()> callback) {
  for (const NodeMove& move : moves) {
    (move.node.*move.att)(options.anti ? move.to : move.from);
    if (options.show) move.node.show();
  }
  auto step = [moves = std::move(moves), anti = options.anti](double progress) {
    // Time is reversed before `inter` shapes it, so a backward run retraces the same curve.
    const double t = anti ? 1 - progress : progress;
    for (const NodeMove& move : moves) {
      (move.node.*move.att)(move.from + (move.to - move.from) * (move.inter ? move.inter(t) : t));
    }
  };
  return kivo::transition::timePeriod(agent, options.time, std::move(step), std::move(callback));
}

std::vector<NodeMove> getMoveEffect(const Node& panel, const Node& mask) {
  std::vector<NodeMove> moves = mask.alive() ? getDialogTipEffect(panel, mask) : std::vector<NodeMove>{};
  moves.push_back({panel, &Node::setScale, 0, 1});
  return moves;
}

std::vector<NodeMove> getDialogTipEffect(const Node& tip, const Node& mask) {
  return {{tip, &Node::setAlpha, 0, 1}, {mask, &Node::setAlpha, 0, kMaskAlpha}};
}

base::Connection updateText(const base::Agent& agent, std::int64_t from, std::int64_t to, CountStep frame,
                            CountStep last) {
  auto step = [from, to, frame = std::move(frame), last = std::move(last),
               count = 0](const base::Connection& self) mutable {
    if (++count < kCountFrames) {
      // Rounds up: from 0 to 10, frame 1 already shows 1, while from 10 to 0 it still shows 10.
      const double covered = static_cast<double>(to - from) * count / kCountFrames;
      frame(from + static_cast<std::int64_t>(std::ceil(covered)), countScale(count));
      return;
    }
    // Frame 50 ends the run first, then hands over the exact target without any rounding.
    self.cancel();
    (last ? last : frame)(to, 1);
  };
  return kivo::transition::startTransition(agent, std::move(step));
}

void fuliker(const Node& node, const base::Agent& agent, base::Seconds time, double from, double to) {
  kivo::transition::change(agent, node, time, &Node::setBrightness, from, to,
                           [=] { kivo::transition::change(agent, node, time, &Node::setBrightness, to, from); });
}

}  // namespace rozu
