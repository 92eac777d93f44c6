#pragma once

#include <cstdint>
#include <utility>

namespace base {

/// Random numbers that are the same for a seed on every compiler and machine (SplitMix64). Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t bits = (state_ += 0x9e3779b97f4a7c15);
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  /// In [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }

  /// In [low, high).
  double real(double low, double high) { return low + (high - low) * unit(); }

  /// In [low, high], both ends included.
  int between(int low, int high) {
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
  }

  /// One element of a list that is not empty.
  template <class List>
  const auto& pick(const List& list) {
    return list[next() % list.size()];
  }

  template <class List>
  void shuffle(List& list) {
    for (auto left = list.size(); left > 1; --left) std::swap(list[left - 1], list[next() % left]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace base
