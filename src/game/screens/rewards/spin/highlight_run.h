#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "base/agent.h"

namespace rozu {

/// The highlight's way round the board in one draw: three laps, more until the server has answered, and then a landing
/// that slows down towards the prize. It draws nothing. Cells are counted from 0.
class HighlightRun {
 public:
  struct Listener {
    /// The cell lights up, stays for `hold` and then goes out in `fade`.
    std::function<void(std::size_t cell, base::Seconds hold, base::Seconds fade)> onStep;
    /// The last step was on the cell before this one.
    std::function<void(std::size_t cell)> onLanded;
    std::function<void()> onFailed;
  };

  /// Takes the first step at once.
  HighlightRun(const base::Agent& agent, Listener listener);

  /// The server's answer: the prize cell, or nothing for a failure. It takes effect at the end of a lap.
  void answer(std::optional<std::size_t> cell);

 private:
  void lapStep(std::size_t cell);
  void endLap();
  void landingStep(std::size_t step);

  base::ScopedAgent agent_;
  Listener listener_;
  int laps_ = 0;
  bool answered_ = false;
  std::optional<std::size_t> prize_;
};

}  // namespace rozu
