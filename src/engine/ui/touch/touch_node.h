#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/agent.h"
#include "base/signal.h"
#include "engine/host/node.h"
#include "engine/ui/scroll/scroll.h"
#include "engine/ui/touch/hit_shape.h"
#include "engine/ui/touch/touch_event.h"

namespace kivo {

class TouchTree;

/// The shadow of a display node in the touch tree. Give it a shape, say which gestures it catches, and listen:
///
///     TouchNode& disc = ui.touchNode(agent, node).withShape(hit::Circle{180}).catchTap().catchDrag();
///     disc.evDragging.add([this](const TouchEvent& touch) { setSpin(touch.localPosition()); });
///
/// A hidden or disabled node takes no presses, nor does anything below it. Catching a gesture twice adds nothing, and
/// stopping one does not cut short a touch under way. Once the node is removed its signals are silent and every call is
/// harmless. Distances are |dx| + |dy| in screen pixels.
class TouchNode : public std::enable_shared_from_this<TouchNode> {
 public:
  using TouchSignal = base::Signal<const TouchEvent&>;
  using DropSignal = base::Signal<const DragEvent&>;

  /// Nodes come from a `TouchTree`; one without a tree is born removed.
  TouchNode(TouchTree* tree, Node node);
  TouchNode(const TouchNode&) = delete;
  TouchNode& operator=(const TouchNode&) = delete;

  /// Not alive once the touch node is removed.
  [[nodiscard]] const Node& node() const { return node_; }
  [[nodiscard]] bool removed() const { return tree_ == nullptr; }
  /// Removes the touch nodes below it too, and leaves the display nodes alone.
  void remove();

  TouchNode& withShape(const hit::Shape& shape);
  /// Presses outside `shape` reach neither this node nor any below it.
  TouchNode& withScissor(const hit::Shape& shape);
  /// Whether a screen point lies in the shape, hidden, disabled or scissored as the node may be.
  [[nodiscard]] bool covers(Vec2 screenPoint) const;
  /// Once the node is gone, the point as it is.
  [[nodiscard]] Vec2 screenToLocal(Vec2 point) const;

  /// On a stage's root these work the same switch as the stage's lock.
  void setEnabled(bool enabled);
  void enable() { setEnabled(true); }
  void disable() { setEnabled(false); }
  [[nodiscard]] bool disabled() const;

  /// On a stage's root: while it takes presses, no root below it hears any, whichever of its nodes takes them.
  TouchNode& setModal(bool modal = true);
  [[nodiscard]] bool modal() const { return modal_; }

  /// A press that no node above took, released inside the shape, unless a hold or a drag took it over. `action` is
  /// added to `evTapped` if the node did not catch taps yet.
  TouchNode& catchTap(std::function<void()> action = {});
  TouchNode& stopCatchTap() { return stopCatching(Gesture::Tap); }
  [[nodiscard]] bool catchesTap() const { return catches(Gesture::Tap); }
  TouchSignal evTapped;

  /// A press that stays within 5 pixels for more than half a second. It takes the touch from everyone else.
  TouchNode& catchHold() { return startCatching(Gesture::Hold); }
  TouchNode& stopCatchHold() { return stopCatching(Gesture::Hold); }
  TouchSignal evHolded;

  /// Every press in the shape, whoever captured it.
  TouchNode& catchTouch() { return startCatching(Gesture::Touch); }
  TouchNode& stopCatchTouch() { return stopCatching(Gesture::Touch); }
  TouchSignal evTouchDown;
  /// At every move, and once a frame.
  TouchSignal evTouching;
  /// After the tap, if there is one. Null when a hold or a drag took the touch away.
  base::Signal<const TouchEvent*> evTouchUp;

  /// A press that moves more than 25 pixels. It takes the touch from everyone else.
  TouchNode& catchDrag() { return startCatching(Gesture::Drag); }
  TouchNode& stopCatchDrag() { return stopCatching(Gesture::Drag); }
  TouchSignal evDragBegin;
  /// At every move, and once a frame.
  TouchSignal evDragging;
  TouchSignal evDragEnd;

  /// Drags of other nodes that pass over the shape or end in it.
  TouchNode& catchDrop();
  TouchNode& stopcatchDrop();
  DropSignal evDropOverBegin;
  DropSignal evDropOverring;
  DropSignal evDropOverEnd;
  DropSignal evDropped;

  /// Turns this node's drags into a value with inertia, in place of any earlier scroll. The answer lives as long as
  /// this node.
  Scroll& catchScroll(ScrollArgs args);
  /// A fling under way runs to its end.
  TouchNode& stopCatchScroll();
  /// The value, at every change.
  base::Signal<double> evScroll;
  /// The index of the pin that the scroll is nearest or heading for. Without pins: 0 or 1 while a fling is beyond the
  /// lower or upper bound, and nothing while it is within them.
  base::Signal<std::optional<std::size_t>> evScrollPin;

 private:
  friend class TouchTree;
  enum class Gesture { Tap, Hold, Touch, Drag };
  using Nodes = std::vector<std::shared_ptr<TouchNode>>;

  [[nodiscard]] bool catches(Gesture gesture) const;
  TouchNode& startCatching(Gesture gesture);
  TouchNode& stopCatching(Gesture gesture);
  void clearSignals();

  [[nodiscard]] bool stageless() const { return node_ == Node(); }
  [[nodiscard]] bool live() const { return !removed() && (stageless() || node_.alive()); }
  [[nodiscard]] std::optional<Vec2> enter(Vec2 outer) const;
  [[nodiscard]] bool hits(Vec2 local) const { return shape_ && hit::test(*shape_, local); }
  void dispatchTouch(TouchEvent& event, Vec2 outer);
  void recognise(Gesture gesture, TouchEvent& event);
  void dispatchDrop(DragEvent& drag, Vec2 outer);
  void dragOver(DragEvent& drag);
  [[nodiscard]] const TouchNode* tapTarget(Vec2 outer) const;
  /// The list that a press there would scroll, the first in the order that presses take.
  [[nodiscard]] Scroll* wheelTarget(Vec2 outer) const;
  /// Whether this root keeps a press at that screen point from the roots below.
  [[nodiscard]] bool shields(Vec2 screenPoint) const { return modal_ && enter(screenPoint).has_value(); }

  TouchTree* tree_;
  Node node_;
  TouchNode* parent_ = nullptr;
  Nodes children_;
  std::optional<hit::Shape> shape_;
  std::optional<hit::Shape> scissor_;
  /// In the order they were caught, which settles a tie between them.
  std::vector<Gesture> gestures_;
  /// The last one is the current; the others may still be flinging, or be referred to.
  std::vector<std::unique_ptr<Scroll>> scrolls_;
  base::Agent lastKeeper_;
  base::ScopedConnection agentEnd_;
  bool disabled_ = false;
  bool modal_ = false;
  bool dropTarget_ = false;
  bool dropOverring_ = false;
};

}  // namespace kivo
