#pragma once

#include <functional>
#include <utility>

namespace rozu {

/// Keeps a table screen to one open panel at a time.
class PanelSlot {
 public:
  using Callback = std::function<void()>;
  /// Closes the panel. One that takes time over it calls `closed`, which is never empty, at the end.
  using Close = std::function<void(Callback closed)>;

  /// The last step of opening a panel.
  void hold(Close close) { resuming_ = std::move(close); }

  /// What every panel's button asks first. False when a panel was open: it is closed now, and the tap has done its job.
  [[nodiscard]] bool check_resuming() {
    const bool free = !isOpen();
    cancel_resuming();
    return free;
  }

  /// Closes the open panel. Without one, `closed` is not called.
  void cancel_resuming(Callback closed = [] {}) {
    if (const Close close = std::exchange(resuming_, nullptr)) close(std::move(closed));
  }

  [[nodiscard]] bool isOpen() const { return resuming_ != nullptr; }

 private:
  Close resuming_;
};

}  // namespace rozu
