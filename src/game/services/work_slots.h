#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace rozu {

/// Lets a few jobs run at a time. Of those that wait the newest goes first, as it is the likeliest to be still wanted.
class WorkSlots {
 public:
  explicit WorkSlots(int count) : free_(count) {}

  /// Starts `job` now or later. It keeps its slot until it calls `release`.
  void run(std::function<void()> job) {
    if (free_ == 0) return waiting_.push_back(std::move(job));
    --free_;
    job();
  }

  void release() {
    ++free_;
    if (waiting_.empty()) return;
    auto next = std::move(waiting_.back());
    waiting_.pop_back();
    run(std::move(next));
  }

 private:
  int free_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace rozu
