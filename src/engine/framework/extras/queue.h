#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kivo {

/// A priority queue kept as a binary heap. `before(a, b)` is true when a must come out before b; elements of which
/// neither comes first leave in no particular order.
template <class T>
class Queue {
 public:
  using Before = std::function<bool(const T& a, const T& b)>;

  enum class Order { SmallestFirst, LargestFirst };

  explicit Queue(Order order)
      : before_(order == Order::SmallestFirst ? Before(std::less<T>())
                                              : Before([](const T& a, const T& b) { return b < a; })) {}
  explicit Queue(Before before) : before_(std::move(before)) {}

  void push(T element) {
    heap_.push_back(std::move(element));
    // Rises while its parent does not come strictly before it.
    for (std::size_t i = heap_.size() - 1; i > 0 && !before_(heap_[(i - 1) / 2], heap_[i]); i = (i - 1) / 2) {
      std::swap(heap_[(i - 1) / 2], heap_[i]);
    }
  }

  [[nodiscard]] bool empty() const { return heap_.empty(); }
  [[nodiscard]] std::size_t size() const { return heap_.size(); }

  /// Throws `std::out_of_range` when empty.
  [[nodiscard]] const T& top() const {
    if (heap_.empty()) throw std::out_of_range(kEmpty);
    return heap_.front();
  }

  /// Throws `std::out_of_range` when empty.
  T pop() {
    if (heap_.empty()) throw std::out_of_range(kEmpty);
    T first = std::exchange(heap_.front(), std::move(heap_.back()));
    heap_.pop_back();
    // Sinks below the better of its children, and stops only once it comes strictly before that child.
    for (std::size_t i = 0;;) {
      std::size_t child = 2 * i + 1;
      if (child >= heap_.size()) break;
      if (child + 1 < heap_.size() && before_(heap_[child + 1], heap_[child])) ++child;
      if (before_(heap_[i], heap_[child])) break;
      std::swap(heap_[i], heap_[child]);
      i = child;
    }
    return first;
  }

 private:
  /// "The queue is empty!"
  static constexpr const char* kEmpty = "队列为空!";

  Before before_;
  std::vector<T> heap_;
};

}  // namespace kivo
