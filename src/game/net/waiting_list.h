#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace rozu {

/// What a caller rides out itself when reaching the server fails, rather than have the player asked to retry.
enum class Patience {
  None,
  /// A server that gave no answer in time: the caller asks again.
  TimeOuts,
  /// Any failure: nobody asked for what it waits for.
  All,
};

/// The callers that one attempt will answer together.
template <class... Args>
class WaitingList {
 public:
  /// True for the first to wait, who has to start the attempt. `callback` may be empty.
  [[nodiscard]] bool join(std::function<void(Args...)> callback, Patience patience = Patience::None) {
    callbacks_.push_back(std::move(callback));
    patience_ = std::min(patience_, patience);
    return callbacks_.size() == 1;
  }
  /// The least patient of those who wait.
  [[nodiscard]] Patience patience() const { return patience_; }

  /// Empties the list first, so that a callback which asks again starts a new attempt.
  void answer(Args... args) {
    patience_ = Patience::All;
    for (const auto& callback : std::exchange(callbacks_, {})) {
      if (callback) callback(args...);
    }
  }

  /// Moves the callers out, to be answered later.
  [[nodiscard]] WaitingList take() { return std::exchange(*this, {}); }
  void clear() {
    callbacks_.clear();
    patience_ = Patience::All;
  }

 private:
  std::vector<std::function<void(Args...)>> callbacks_;
  Patience patience_ = Patience::All;
};

}  // namespace rozu
