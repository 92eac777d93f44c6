#pragma once

#include <vector>

#include "engine/framework/text/styled_text.h"
#include "engine/ui/layout/layout.h"

namespace kivo {
class Engine;
}

namespace rozu {

/// Rolls the latest winners up through the board's little window, over and over.
class WinnersTicker {
 public:
  WinnersTicker(kivo::Engine& engine, const kivo::Layout& layout);

  /// Call it once.
  void start(const std::vector<kivo::StyledText>& texts);

 private:
  struct Line {
    kivo::Node node;
    base::ScopedConnection rising;
  };

  void send(std::size_t index);

  kivo::Engine& engine_;
  base::Agent agent_;
  kivo::Node window_;
  std::vector<Line> lines_;
};

}  // namespace rozu
