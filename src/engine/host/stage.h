#pragma once

#include <memory>

#include "engine/host/node.h"

namespace kivo {

struct StageState;

/// The part of a stage's world that fills the display's content area.
struct Camera {
  Vec2 centre;
  Size size;

  friend constexpr bool operator==(const Camera&, const Camera&) = default;
};

/// The root of a tree of nodes, and itself a node: it can be moved, faded and given children like any other.
/// A stage lives while it is on the display or a `Stage` handle is held; a plain `Node` handle does not keep it.
class Stage : public Node {
 public:
  Stage() = default;

  [[nodiscard]] bool onDisplay() const;

  /// A stage that was never given a camera shows the content area, (0, 0) being its top-left corner.
  [[nodiscard]] Camera camera() const;
  void setCamera(const Camera& camera) const;

  [[nodiscard]] Vec2 screenToWorld(Vec2 point) const { return screenToLocal(point); }
  [[nodiscard]] Vec2 worldToScreen(Vec2 point) const { return localToScreen(point); }
  /// For placing native views over a layout.
  [[nodiscard]] Box worldToScreen(const Box& box) const;

  /// Locks nest: touches come back on with the last `unlock`. An `unlock` too many is forgotten by the next `lock`.
  void lock() const;
  void unlock() const;
  [[nodiscard]] int lockCount() const;
  /// The switch that the locks work and the touch layer reads. Setting it leaves the count alone.
  void setTouchEnabled(bool enabled) const;
  [[nodiscard]] bool touchEnabled() const;

 private:
  friend class Display;
  friend class Node;
  explicit Stage(std::shared_ptr<StageState> stage);

  std::shared_ptr<StageState> stage_;
};

}  // namespace kivo
