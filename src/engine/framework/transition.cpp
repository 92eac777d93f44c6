/*
 * Runs tweens as per-frame callbacks on an agent. The value and node variants wrap their setters
 * into one function of progress and pass it to timePeriod, which does the timing and the ending;
 * startTransition below it lets a worker cancel itself.
 */
#include "engine/framework/transition.h"

#include <memory>

#include "engine/host/node.h"

namespace kivo::transition {
namespace {

// Steps of 1/60 add up to a hair less than a round duration, which would cost a frame.
constexpr base::Seconds kClockSlack = 1e-7;

}  // namespace

Interpolator interManager(std::function<double(double)> curve, double ratio) {
  return [curve = std::move(curve), ratio](double from, double to, double progress) {
    // At progress 1 the curve is read at `ratio`, so the tween ends on `to` only if curve(ratio)
    // is 1.
    return linearInter(from, to, curve ? curve(progress * ratio) : progress * ratio);
  };
}

Transition startTransition(const base::Agent& agent, std::function<void(const Transition&)> worker) {
  // The worker needs the handle that onFrame has yet to return, so the closure shares a slot that
  // is filled right afterwards.
  const auto self = std::make_shared<Transition>();
  *self = agent.onFrame([self, worker = std::move(worker)](base::Seconds, base::Seconds) { worker(*self); });
  return *self;
}

Transition timePeriod(const base::Agent& agent, base::Seconds duration, std::function<void(double)> work,
                      Callback callback) {
  return startTransition(agent, [agent, start = agent.time(), duration, work = std::move(work),
                                 callback = std::move(callback)](const Transition& self) {
    // Measured from the agent's clock at the call rather than by adding up frame steps.
    const base::Seconds elapsed = agent.time() - start;
    // A duration of 0 fails this test at once, so the division never sees it.
    if (elapsed + kClockSlack < duration) return work(elapsed / duration);
    // Cancelled before the last step, so no later frame can repeat it. That step may end the
    // agent, which is why alive() is asked again before the callback.
    self.cancel();
    work(1);
    if (callback && agent.alive()) callback();
  });
}

Transition interpolationTransition(const base::Agent& agent, base::Seconds duration, std::vector<Field> fields,
                                   Interpolator inter, Callback callback) {
  auto apply = [fields = std::move(fields), inter = std::move(inter)](double progress) {
    for (const Field& field : fields) field.set(inter(field.from, field.to, progress));
  };
  return timePeriod(agent, duration, std::move(apply), std::move(callback));
}

Transition change(const base::Agent& agent, base::Seconds duration, std::function<void(double)> set, double from,
                  double to, Callback callback, Interpolator inter) {
  return interpolationTransition(agent, duration, {{std::move(set), from, to}}, std::move(inter), std::move(callback));
}

Transition change(const base::Agent& agent, const Node& node, base::Seconds duration,
                  const Node& (Node::*set)(double) const, double from, double to, Callback callback,
                  Interpolator inter) {
  // Binds a copy of the node, so the caller's own `node` need not outlive the call.
  return change(agent, duration, std::bind_front(set, node), from, to, std::move(callback), std::move(inter));
}

Transition move(const base::Agent& agent, const Node& node, base::Seconds duration, Vec2 from, Vec2 to,
                Callback callback) {
  // In this form progress 1 gives `to` without the rounding that adding a scaled difference could
  // leave.
  const auto place = [node, from, to](double progress) { node.setPosition(from * (1 - progress) + to * progress); };
  return timePeriod(agent, duration, place, std::move(callback));
}

Transition moveTo(const base::Agent& agent, const Node& node, base::Seconds duration, Vec2 to, Callback callback) {
  return move(agent, node, duration, node.position(), to, std::move(callback));
}

}  // namespace kivo::transition
