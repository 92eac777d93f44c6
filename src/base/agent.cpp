/*
 * Runs a tree of agents, each with its own clock, listeners, timers and children. A tick of the
 * scheduler raises the shared frame number, fires `frame`, walks the tree from the root and then
 * frees what has ended. Removal takes two passes: `silence` marks the whole subtree dead, then
 * `finish` fires the destroy listeners. Listeners, timers and owned objects move to the shared
 * `remains` instead of being freed on the spot, which is why a callback may remove the very agent
 * it runs on.
 */
#include "base/agent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace base {
namespace {

// Sixty steps of 1/60 do not add up to exactly 1.
constexpr Seconds kClockSlack = 1e-7;

struct FrameTask : Connection::Slot {
  std::uint64_t bornInFrame = 0;
  Agent::FrameListener listener;
};

// `due` is measured on the agent's own clock, so a pause puts it off. A timer without a `period`
// runs once.
struct Timer : Connection::Slot {
  std::uint64_t bornInFrame = 0;
  Seconds due = 0;
  std::optional<Seconds> period;
  std::function<void()> action;
};

/// Takes the entries that are no longer live out of `list` and hands them to `remains`, to be freed later.
template <class T>
void sweep(std::vector<std::shared_ptr<T>>& list, std::vector<std::shared_ptr<void>>& remains) {
  std::erase_if(list, [&](const std::shared_ptr<T>& entry) {
    if (!entry->live) remains.push_back(entry);
    return !entry->live;
  });
}

}  // namespace

/// What all agents of one scheduler share.
struct Agent::Timeline {
  std::uint64_t frame = 0;
  std::vector<std::shared_ptr<void>> remains;
};

struct Agent::State {
  std::shared_ptr<Timeline> timeline;
  std::uint64_t bornInFrame = 0;
  // True only for the root, until `shutDown` clears it so that `remove` can end the root too.
  bool permanent = false;
  bool live = true;
  bool paused = false;
  Seconds time = 0;

  // These three only grow while the agent ticks, so they can be walked by index from inside their own entries.
  std::vector<std::shared_ptr<State>> children;
  std::vector<std::shared_ptr<FrameTask>> frameTasks;
  std::vector<std::shared_ptr<Timer>> timers;

  std::vector<Connection> ties;
  std::vector<std::shared_ptr<void>> owned;
  Signal<> destroyed;

  [[nodiscard]] bool running() const { return live && !paused; }

  template <class T>
  [[nodiscard]] bool ready(const T& entry) const {
    // An entry added in frame 5 is passed over for the rest of frame 5 and runs in frame 6. The
    // agent's own state is checked again for each entry, since the one before may have paused or
    // removed it.
    return running() && entry.live && entry.bornInFrame < timeline->frame;
  }

  // Dead entries are swept only here, before the loops, because sweeping during a walk would shift
  // the indexes.
  void tick(Seconds step) {
    sweep(children, timeline->remains);
    sweep(frameTasks, timeline->remains);
    sweep(timers, timeline->remains);

    time += step;
    runTimers();
    for (std::size_t i = 0; i < frameTasks.size(); ++i) {
      // The entry is copied out of the list first: a listener that adds another may make the
      // vector move its storage.
      if (const auto task = frameTasks[i]; ready(*task)) task->listener(time, step);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (const auto child = children[i]; ready(*child) && !child->paused) child->tick(step);
    }
  }

  void runTimers() {
    // The due timers are gathered in a list of their own, so actions can add timers without
    // disturbing this walk.
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& timer : timers) {
      if (timer->due <= time + kClockSlack) due.push_back(timer);
    }
    std::ranges::stable_sort(due, {}, [](const auto& timer) { return timer->due; });
    for (const auto& timer : due) {
      if (!ready(*timer)) continue;
      // Set before the action runs, so that an action which cancels its own interval has the last
      // word.
      timer->live = timer->period.has_value();
      // Counting from the due time keeps the beat: a period of 0.025 due at 0.025 runs at 0.033
      // and is next due at 0.05. After a long step the beats missed are dropped: with period 0.1,
      // due 0.1 and time 1, the next is due at 1, not 0.2.
      if (timer->period) timer->due = std::max(timer->due + *timer->period, time);
      timer->action();
    }
  }

  Connection addTimer(Seconds delay, std::optional<Seconds> period, std::function<void()> action) {
    auto timer = std::make_shared<Timer>();
    timer->bornInFrame = timeline->frame;
    timer->due = time + std::max(delay, 0.0);
    timer->period = period;
    timer->action = std::move(action);
    timers.push_back(timer);
    return Connection(timer);
  }

  /// The whole subtree falls silent before any destroy listener runs, so none of them can wake a sibling.
  void silence() {
    live = false;
    for (const auto& task : frameTasks) task->live = false;
    for (const auto& timer : timers) timer->live = false;
    for (const auto& connection : std::exchange(ties, {})) connection.cancel();
    for (const auto& child : children) child->silence();
  }

  void finish() {
    for (const auto& child : std::exchange(children, {})) child->finish();
    // Moved out of the agent so that the signal outlives its own firing, whatever its listeners do
    // to the agent.
    const auto farewell = std::make_shared<Signal<>>(std::move(destroyed));
    (*farewell)();

    auto& remains = timeline->remains;
    remains.push_back(farewell);
    sweep(frameTasks, remains);
    sweep(timers, remains);
    // Taken from the back, so the last object owned is freed first. The children have already
    // added theirs, which puts those ahead.
    for (; !owned.empty(); owned.pop_back()) remains.push_back(std::move(owned.back()));
  }
};

Agent Agent::child() const {
  if (!state_) return {};
  auto child = std::make_shared<State>();
  child->timeline = state_->timeline;
  child->bornInFrame = state_->timeline->frame;
  // A child of a removed agent is born dead and is not listed. It still has the timeline, so
  // `keep` works on it.
  child->live = state_->live;
  if (child->live) state_->children.push_back(child);
  return Agent(std::move(child));
}

void Agent::remove() const {
  if (!alive() || state_->permanent) return;
  const auto state = state_;  // A destroy listener may overwrite this very handle.
  state->silence();
  state->finish();
}

bool Agent::alive() const { return state_ && state_->live; }

void Agent::pause() const {
  if (state_) state_->paused = true;
}

void Agent::resume() const {
  if (state_) state_->paused = false;
}

bool Agent::paused() const { return state_ && state_->paused; }

Seconds Agent::time() const { return state_ ? state_->time : 0; }

Connection Agent::onFrame(FrameListener listener) const {
  if (!alive()) return {};
  auto task = std::make_shared<FrameTask>();
  task->bornInFrame = state_->timeline->frame;
  task->listener = std::move(listener);
  state_->frameTasks.push_back(task);
  return Connection(task);
}

Connection Agent::setTimeout(Seconds delay, std::function<void()> action) const {
  return alive() ? state_->addTimer(delay, std::nullopt, std::move(action)) : Connection();
}

Connection Agent::setInterval(Seconds period, std::function<void()> action) const {
  return alive() ? state_->addTimer(period, period, std::move(action)) : Connection();
}

Connection Agent::onDestroy(std::function<void()> action) const {
  return alive() ? state_->destroyed.add(std::move(action)) : Connection();
}

Connection Agent::tie(Connection connection) const {
  if (!alive()) {
    connection.cancel();
    return connection;
  }
  auto& ties = state_->ties;
  // Ended connections are cleared out only when the list would have to grow, which spares a search
  // on every call.
  if (ties.size() == ties.capacity()) std::erase_if(ties, [](const Connection& tied) { return !tied.active(); });
  ties.push_back(connection);
  return connection;
}

void Agent::keep(std::shared_ptr<void> object) const {
  if (!state_) throw std::logic_error("an agent without a scheduler cannot own anything");
  (state_->live ? state_->owned : state_->timeline->remains).push_back(std::move(object));
}

Scheduler::Scheduler() : root_(std::make_shared<Agent::State>()) {
  root_.state_->timeline = std::make_shared<Agent::Timeline>();
  root_.state_->permanent = true;
}

Scheduler::~Scheduler() { shutDown(); }

void Scheduler::tick(Seconds step) {
  Agent::State& root = *root_.state_;
  // Raised before anything runs, so that whatever was added since the last tick is now old enough
  // to run.
  ++root.timeline->frame;
  // The root's clock has not moved yet, so the step is added to give the time this frame will
  // reach. This fires even while the root is paused.
  frame(root.time + step, step);
  if (root.running()) root.tick(step);
  collect();
}

void Scheduler::run(Seconds duration) {
  // Rounds to the nearest whole tick: 0.5 seconds makes 30 ticks, 0.01 makes one and 0.005 none.
  for (long ticks = std::lround(duration / kTickStep); ticks > 0; --ticks) tick();
}

void Scheduler::shutDown() {
  // A second call does no harm: the root is already dead, so `remove` returns at once. The
  // destructor relies on this after an explicit shutdown.
  root_.state_->permanent = false;
  root_.remove();
  frame.clear();
  collect();
}

void Scheduler::collect() {
  // A destructor may remove further agents.
  for (auto& remains = root_.state_->timeline->remains; !remains.empty();) {
    // The list is swapped out before it is walked, so whatever a destructor adds lands in a fresh
    // one, and the outer loop goes round again until nothing is left.
    for (auto& object : std::exchange(remains, {})) object.reset();
  }
}

}  // namespace base
