#pragma once

#include <bit>

#include "physics/layout.h"

namespace physics {

/// The ball numbers of a mask in rising order: `for (const int ball : BallsOf(mask))`.
class BallsOf {
 public:
  constexpr explicit BallsOf(BallMask mask) : rest_(mask) {}

  [[nodiscard]] constexpr BallsOf begin() const { return *this; }
  [[nodiscard]] static constexpr BallsOf end() { return BallsOf(0); }
  constexpr int operator*() const { return std::countr_zero(rest_); }
  constexpr void operator++() { rest_ &= rest_ - 1; }
  bool operator==(const BallsOf&) const = default;

 private:
  BallMask rest_;
};

}  // namespace physics
