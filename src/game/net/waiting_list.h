#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace rozu {

/// The callers that one attempt will answer together.
template <class... Args>
class WaitingList {
 public:
  /// True for the first to wait, who has to start the attempt. `callback` may be empty.
  [[nodiscard]] bool join(std::function<void(Args...)> callback) {
    callbacks_.push_back(std::move(callback));
    return callbacks_.size() == 1;
  }

  /// Empties the list first, so that a callback which asks again starts a new attempt.
  void answer(Args... args) {
    for (const auto& callback : std::exchange(callbacks_, {})) {
      if (callback) callback(args...);
    }
  }

  /// Moves the callers out, to be answered later.
  [[nodiscard]] WaitingList take() { return std::exchange(*this, {}); }
  void clear() { callbacks_.clear(); }

 private:
  std::vector<std::function<void(Args...)>> callbacks_;
};

}  // namespace rozu
