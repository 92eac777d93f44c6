#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/signal.h"

namespace base {

using Seconds = double;

/// The logic ticks at this step whatever the display does.
inline constexpr Seconds kTickStep = 1.0 / 60;

template <class Callback>
struct Guarded;

/// A runtime agent: a clock, and the owner of everything that runs on it. Agents form a tree under a Scheduler.
///
/// This is a cheap handle; copies refer to the same agent, and dropping a handle ends nothing. Removing an agent
/// silences its listeners, timers and children at once, from anywhere, even from inside them; what it owns is freed
/// at the end of the frame. Every call on a removed or default-made agent is harmless.
///
/// Whatever is added during a frame first runs on the next one.
class Agent {
 public:
  using FrameListener = std::function<void(Seconds time, Seconds step)>;

  Agent() = default;

  /// A new agent that ticks after this one's own listeners, and pauses and ends with it. Its clock starts at 0.
  [[nodiscard]] Agent child() const;

  /// Ends the children, then fires the destroy listeners. The scheduler's root cannot be removed.
  void remove() const;
  [[nodiscard]] bool alive() const;

  /// Stops the clock, listeners and timers of this agent and its children. Does not nest.
  void pause() const;
  void resume() const;
  [[nodiscard]] bool paused() const;

  /// How long this agent has run, not counting pauses.
  [[nodiscard]] Seconds time() const;

  Connection onFrame(FrameListener listener) const;
  /// A delay of zero or less means the next frame. Timers due in one frame run by due time, then in order of adding.
  Connection setTimeout(Seconds delay, std::function<void()> action) const;
  /// Keeps its beat without drifting, and runs at most once a frame.
  Connection setInterval(Seconds period, std::function<void()> action) const;
  /// Never runs when the agent has ended already. What the agent owns still exists while it runs.
  Connection onDestroy(std::function<void()> action) const;

  /// Cancels `connection` when this agent ends.
  Connection tie(Connection connection) const;

  /// Listens to `signal` for as long as this agent lives.
  template <class... Args>
  Connection listen(Signal<Args...>& signal, typename Signal<Args...>::Listener listener) const {
    return tie(signal.add(std::move(listener)));
  }

  /// Wraps a callback that may outlive this agent so that it then does nothing.
  template <class Callback>
  [[nodiscard]] Guarded<Callback> guard(Callback callback) const {
    return {*this, std::move(callback)};
  }

  /// Keeps `object` until the end of the frame in which this agent ends. Objects are freed in the reverse order of
  /// their owning, those of children first. Needs an agent that came from a scheduler.
  template <class T>
  T& own(std::unique_ptr<T> object) const {
    T& owned = *object;
    keep(std::shared_ptr<void>(std::move(object)));
    return owned;
  }

  /// Makes a T and owns it.
  template <class T, class... Args>
  T& make(Args&&... args) const {
    return own(std::make_unique<T>(std::forward<Args>(args)...));
  }

  /// `own` for an object that is shared.
  void keep(std::shared_ptr<void> object) const;

  friend bool operator==(const Agent&, const Agent&) = default;

 private:
  friend class Scheduler;
  struct State;
  struct Timeline;

  explicit Agent(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

/// What Agent::guard returns.
template <class Callback>
struct Guarded {
  Agent agent;
  mutable Callback callback;

  template <class... Args, class = std::invoke_result_t<Callback&, Args...>>
  void operator()(Args&&... args) const {
    if (agent.alive()) callback(std::forward<Args>(args)...);
  }
};

/// An agent that is removed when this is destroyed or given another: a member for objects that no agent owns.
class ScopedAgent : public Agent {
 public:
  ScopedAgent() = default;
  ScopedAgent(Agent agent) : Agent(std::move(agent)) {}
  ScopedAgent(ScopedAgent&& other) noexcept : Agent(other.release()) {}
  ScopedAgent& operator=(ScopedAgent&& other) noexcept {
    const Agent next = other.release();
    std::exchange<Agent>(*this, next).remove();
    return *this;
  }
  ~ScopedAgent() { remove(); }

 private:
  Agent release() { return std::exchange<Agent>(*this, Agent()); }
};

/// Drives one tree of agents.
class Scheduler {
 public:
  Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  [[nodiscard]] Agent root() const { return root_; }

  /// One frame: fires `frame`, runs the agents, then frees what removed agents owned.
  void tick(Seconds step = kTickStep);

  /// As many ticks as make up `duration`.
  void run(Seconds duration);

  /// Ends every agent and frees what they owned. Call it before destroying anything that those objects refer to.
  void shutDown();

  /// Frees now what removed agents owned. Only for where none of it can be on the stack.
  void collect();

  /// The frame event apart from all agents: (time, step).
  Signal<Seconds, Seconds> frame;

 private:
  Agent root_;
};

}  // namespace base
