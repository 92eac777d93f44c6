#pragma once

#include <optional>
#include <vector>

#include "base/agent.h"
#include "engine/host/node.h"

namespace kivo {

/// Nodes of one parent set around an ellipse, the front one brightest and largest, which turn by one place at a time.
/// It must outlive the running of its agent.
class NodesTurn {
 public:
  struct Options {
    /// The centre; by default where the first node stands.
    std::optional<Vec2> centre;
    /// The ellipse's full width and height.
    double disX = 240;
    double disY = 100;
    base::Seconds time = 0.5;
    /// How much darker the back is than the front, and a brightness that only the front node gets.
    double difBrightness = 0.5;
    double defBBrightness = 0;
    /// How much smaller the back is than the front.
    double difScale = 0;
    /// The front node's scale.
    double scale = 0.6;
    /// Every node's alpha halfway through a turn.
    double alpha = 0.6;
  };

  /// The first node starts at the front. Throws `std::invalid_argument` for no nodes.
  NodesTurn(base::Agent agent, std::vector<Node> nodes, const Options& options);

  /// Each node moves one place on, or back with `opposite`.
  void turn(bool opposite = false);
  /// The position in the list of the node at the front.
  [[nodiscard]] std::size_t current() const { return current_; }
  [[nodiscard]] bool moving() const { return moving_; }

 private:
  struct Place {
    Vec2 position;
    double brightness = 0;
    double scale = 0;
  };
  [[nodiscard]] Place placeOf(long id, bool front) const;

  base::Agent agent_;
  std::vector<Node> nodes_;
  Options options_;
  Vec2 centre_;
  std::vector<long> ids_;
  std::size_t current_ = 0;
  bool moving_ = false;
};

}  // namespace kivo
