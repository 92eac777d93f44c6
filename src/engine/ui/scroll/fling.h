#pragma once

#include <functional>
#include <optional>

#include "engine/ui/scroll/scroll_args.h"

namespace kivo {

/// The motion of a scrolled value from one release to rest.
class Fling {
 public:
  struct Motion {
    double value = 0;
    double velocity = 0;
    bool over = false;
  };
  using PinNotice = std::function<void(std::optional<std::size_t>)>;

  /// `args` is read at every step, so its range may change in mid-flight. Its pins must be in ascending order.
  Fling(const ScrollArgs& args, PinNotice notice) : args_(args), notice_(std::move(notice)) {}

  /// The motion `step` seconds on. Its value may lie beyond the range.
  [[nodiscard]] Motion advance(Motion from, base::Seconds step);

 private:
  [[nodiscard]] Motion coast(Motion from, base::Seconds step) const;
  [[nodiscard]] Motion seekPin(Motion from, base::Seconds step);
  [[nodiscard]] Motion springBack(Motion from, base::Seconds step);

  [[nodiscard]] Motion cappedMove(Motion from, base::Seconds step) const;
  [[nodiscard]] double stoppedAtEnds(const Motion& motion, double top) const;
  [[nodiscard]] double slowed(double velocity, base::Seconds step) const;
  [[nodiscard]] double pulled(const Motion& motion, double toward, base::Seconds step) const;
  [[nodiscard]] double springTop() const;
  [[nodiscard]] std::size_t pinAhead(const Motion& motion) const;

  const ScrollArgs& args_;
  PinNotice notice_;
  /// The pin aimed at; without pins, the bound that the last step lay beyond.
  std::optional<std::size_t> target_;
};

}  // namespace kivo
