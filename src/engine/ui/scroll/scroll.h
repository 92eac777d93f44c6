#pragma once

#include <optional>
#include <vector>

#include "base/signal.h"
#include "engine/host/geometry.h"
#include "engine/ui/scroll/fling.h"
#include "engine/ui/scroll/scroll_args.h"

namespace kivo {

class TouchEvent;
class TouchNode;

/// What `TouchNode::catchScroll` installs: the value follows the node's drags and flies on after the release. With
/// `pinBack` the node takes taps while it flies, so that a tap stops the list instead of pressing a row.
class Scroll {
 public:
  Scroll(TouchNode& node, ScrollArgs args);
  Scroll(const Scroll&) = delete;
  Scroll& operator=(const Scroll&) = delete;

  /// The range may change at any time. The value stays where it is until it next moves.
  [[nodiscard]] double minValue() const { return args_.minValue; }
  [[nodiscard]] double maxValue() const { return args_.maxValue; }
  void setMinValue(double value) { args_.minValue = value; }
  void setMaxValue(double value) { args_.maxValue = value; }
  /// Only for a scroll that was made with an allowance.
  void setPinBack(double allowance);

  [[nodiscard]] bool flinging() const { return frames_.active(); }
  /// Whether the mouse wheel moves it: it follows drags up and down and has no pins, as a list.
  [[nodiscard]] bool followsWheel() const;
  /// As a finger that slides `distance` screen pixels down from `screenPoint`, rests and lifts.
  void turnWheel(Vec2 screenPoint, double distance);
  /// Leaves the value where it is.
  void stopFling();
  /// For a catcher that has a node or a stage of its own: hide it, disable it or remove it through this.
  [[nodiscard]] TouchNode& touchNode() const { return node_; }

 private:
  friend class TouchNode;

  void stopFollowing() { drags_.clear(); }
  void end();

  void beginDrag(const TouchEvent& touch);
  void drag(const TouchEvent& touch);
  void startFling();
  void fly(base::Seconds step);
  void apply(double value);
  [[nodiscard]] std::size_t currentPage(double value) const;
  [[nodiscard]] double coordinate(const TouchEvent& touch) const;
  [[nodiscard]] double clamped(double value) const;

  TouchNode& node_;
  ScrollArgs args_;
  std::vector<base::ScopedConnection> drags_;

  bool dragging_ = false;
  /// The value less the finger's coordinate, during a drag.
  double grip_ = 0;
  double lastValue_ = 0;
  base::Seconds lastTime_ = 0;
  double velocity_ = 0;
  std::optional<std::size_t> page_;

  std::optional<Fling> fling_;
  base::ScopedConnection frames_;
  base::ScopedConnection nextDrag_;
  base::ScopedConnection brake_;
  bool lentTapCatch_ = false;
};

}  // namespace kivo
