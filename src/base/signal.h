#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace base {

/// A listener's or timer's registration. Copies refer to the same one; dropping a connection does not cancel it.
class Connection {
 public:
  struct Slot {
    bool live = true;
  };

  Connection() = default;
  explicit Connection(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}

  /// Silences the listener at once, even in mid-fire. Harmless when repeated or when the source has gone.
  void cancel() const {
    if (const auto slot = slot_.lock()) slot->live = false;
  }

  [[nodiscard]] bool active() const {
    const auto slot = slot_.lock();
    return slot && slot->live;
  }

 private:
  std::weak_ptr<Slot> slot_;
};

/// A connection that is cancelled when it is destroyed or given another.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
  ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    std::exchange(connection_, std::exchange(other.connection_, {})).cancel();
    return *this;
  }
  ~ScopedConnection() { cancel(); }

  void cancel() const { connection_.cancel(); }
  [[nodiscard]] bool active() const { return connection_.active(); }

 private:
  Connection connection_;
};

/// An event. Listeners run in the order they were added. While it fires they may add, cancel, clear, fire it again or
/// destroy it: one that is added first hears the next firing, one that is cancelled is not called any more.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&& other) noexcept {
    clear();
    entries_ = std::move(other.entries_);
    return *this;
  }
  ~Signal() { clear(); }

  Connection add(Listener listener) { return insert(std::move(listener), false); }
  Connection addOnce(Listener listener) { return insert(std::move(listener), true); }

  void clear() {
    if (const auto entries = std::exchange(entries_, nullptr)) {
      for (const auto& entry : *entries) entry->live = false;
    }
  }

  [[nodiscard]] bool empty() const {
    if (!entries_) return true;
    for (const auto& entry : *entries_) {
      if (entry->live) return false;
    }
    return true;
  }

  /// Fires. Allocates nothing.
  void operator()(Args... args) const {
    const auto entries = entries_;  // Nothing below touches `this`, which a listener may destroy.
    if (!entries) return;
    for (const auto& entry : *entries) {
      if (!entry->live) continue;
      if (entry->once) entry->live = false;
      entry->listener(args...);
    }
  }

 private:
  struct Entry : Connection::Slot {
    Listener listener;
    bool once = false;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  // The list is replaced, never changed, so a firing under way keeps the one it started with.
  Connection insert(Listener listener, bool once) {
    auto entries = std::make_shared<Entries>();
    if (entries_) {
      for (const auto& entry : *entries_) {
        if (entry->live) entries->push_back(entry);
      }
    }
    auto entry = std::make_shared<Entry>();
    entry->listener = std::move(listener);
    entry->once = once;
    entries->push_back(entry);
    entries_ = std::move(entries);
    return Connection(entry);
  }

  std::shared_ptr<const Entries> entries_;
};

}  // namespace base
