#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/agent.h"
#include "engine/ui/touch/touch_node.h"

namespace kivo {

class Host;
struct WheelReport;

/// Routes the host's touches through the touch nodes, which shadow the display tree: one root for each stage.
///
/// Every root gets every press, the newest first, down to a modal one. Within a root the node registered last is asked
/// first. Only presses walk the tree, and a hidden, disabled or scissored node prunes all below it. A turn of the mouse
/// wheel walks it the same way, to the first list that a press at the pointer would reach.
class TouchTree {
 public:
  explicit TouchTree(Host& host);
  TouchTree(const TouchTree&) = delete;
  TouchTree& operator=(const TouchTree&) = delete;
  ~TouchTree();

  /// The touch node of `node`. A missing one is made, with its ancestors', and is removed when `agent` ends; so is a
  /// root that this call makes. The reference holds for as long as what `agent` owns.
  TouchNode& getOrRegisterNode(const base::Agent& agent, const Node& node);
  /// The same for a caller that keeps the touch node and removes it itself.
  [[nodiscard]] std::shared_ptr<TouchNode> shareNode(const base::Agent& agent, const Node& node);
  /// A root that shadows no stage and works in content coordinates.
  TouchNode& newRoot(const base::Agent& agent);
  /// Makes the root of `stage` the newest, for a stage that has been put back over the others.
  void bringToFront(const Node& stage);
  /// Null when `node` has no touch node.
  [[nodiscard]] TouchNode* find(const Node& node) const;
  [[nodiscard]] std::size_t rootCount() const { return roots_.size(); }

  /// Until it is cancelled, a new press ends as soon as anything but one of `allowed` tries to capture it.
  [[nodiscard]] base::Connection filter(std::vector<const TouchNode*> allowed);

  /// The node that a tap on that screen point would reach, if any. Changes nothing.
  [[nodiscard]] const TouchNode* tapTarget(Vec2 screenPoint) const;

  /// Fingers beyond this many are ignored; absent admits all.
  void setTouchPointCount(std::optional<int> count) { touchPointCount_ = count; }
  /// Stops listening to the host, and starts again.
  void clearListeners();
  void resetListeners();

  /// Offers a drag to the drop targets. Free while there are none.
  void dispatchDrop(DragEvent& drag);

  /// Before a press is routed, before each move or frame of a touch, and before its release.
  base::Signal<TouchEvent&> preDispatchTouch;
  base::Signal<TouchEvent&> preUpdateTouch;
  base::Signal<TouchEvent&> preTouchUp;

 private:
  friend class TouchNode;
  struct Filter;

  void onReport(const TouchReport& report);
  void onFrame(base::Seconds time);
  void onWheel(const WheelReport& report);
  void press(const TouchReport& report);
  void follow(const TouchReport& report);
  void applyFilters(TouchEvent& press);
  [[nodiscard]] bool filtersAdmit(const TouchNode* target) const;

  static void endWith(const base::Agent& agent, TouchNode& node);
  void forget(const TouchNode& node);
  void removeOrphans();
  [[nodiscard]] Vec2 screenToContent(Vec2 point) const;

  Host& host_;
  base::ScopedAgent inertiaAgent_;
  TouchNode::Nodes roots_;
  std::unordered_map<Node, std::shared_ptr<TouchNode>> nodes_;
  /// By finger; null once the finger has lifted.
  std::map<int, std::shared_ptr<TouchEvent>> touches_;
  std::vector<std::shared_ptr<Filter>> filters_;
  std::optional<int> touchPointCount_ = 1;
  int dropTargets_ = 0;
  base::ScopedConnection reports_;
  base::ScopedConnection frames_;
  base::ScopedConnection wheel_;
};

}  // namespace kivo
