/*
 * Walks a press, a drag or a wheel query down the tree of touch nodes, turning the point into each
 * node's coordinates on the way and asking the last registered child first. `enter` is the gate
 * these walks share: a node that turns the point away prunes its whole branch. `dispatchTouch` and
 * `dispatchDrop` signal listeners and so work on copies of the child list, while `tapTarget` and
 * `wheelTarget` only look. `remove` cuts a node off from its tree, and the calls that need the
 * tree check for that.
 */
#include "engine/ui/touch/touch_node.h"

#include <algorithm>

#include "engine/host/stage.h"
#include "engine/ui/touch/gestures.h"
#include "engine/ui/touch/touch_tree.h"

namespace kivo {

TouchNode::TouchNode(TouchTree* tree, Node node) : tree_(tree), node_(std::move(node)) {}

void TouchNode::remove() {
  if (removed()) return;
  // The tree and the agent may hold the only other references, and the tree lets go of its own
  // below.
  const auto self = shared_from_this();
  // Lowers a count in the tree, so it has to come before `tree_` is cleared.
  stopcatchDrop();
  for (const auto& scroll : scrolls_) scroll->end();
  agentEnd_.cancel();
  // `tree_` is null before `forget` runs, so a nested `remove` returns at once. `forget` looks the
  // node up by `node_`, which is therefore cleared only afterwards.
  std::exchange(tree_, nullptr)->forget(*this);
  node_ = {};
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
  for (const auto& child : std::exchange(children_, {})) {
    // With the parent unset, the child's own `remove` does not search this node's list, which is
    // already empty.
    child->parent_ = nullptr;
    child->remove();
  }
  clearSignals();
}

void TouchNode::clearSignals() {
  for (auto* signal : {&evTapped, &evHolded, &evTouchDown, &evTouching, &evDragBegin, &evDragging, &evDragEnd}) {
    signal->clear();
  }
  for (auto* signal : {&evDropOverBegin, &evDropOverring, &evDropOverEnd, &evDropped}) signal->clear();
  evTouchUp.clear();
  evScroll.clear();
  evScrollPin.clear();
}

TouchNode& TouchNode::withShape(const hit::Shape& shape) {
  shape_ = shape;
  return *this;
}

TouchNode& TouchNode::withScissor(const hit::Shape& shape) {
  scissor_ = shape;
  return *this;
}

void TouchNode::setEnabled(bool enabled) {
  if (node_.isStage()) {
    node_.stage().setTouchEnabled(enabled);
  } else {
    disabled_ = !enabled;
  }
}

bool TouchNode::disabled() const { return node_.isStage() ? !node_.stage().touchEnabled() : disabled_; }

TouchNode& TouchNode::setModal(bool modal) {
  modal_ = modal;
  return *this;
}

bool TouchNode::catches(Gesture gesture) const { return std::ranges::find(gestures_, gesture) != gestures_.end(); }

TouchNode& TouchNode::startCatching(Gesture gesture) {
  if (!catches(gesture)) gestures_.push_back(gesture);
  return *this;
}

TouchNode& TouchNode::stopCatching(Gesture gesture) {
  std::erase(gestures_, gesture);
  return *this;
}

TouchNode& TouchNode::catchTap(std::function<void()> action) {
  // Tested before the gesture is added: on a node that already catches taps, `action` is dropped.
  if (action && !catchesTap()) evTapped.add([action = std::move(action)](const TouchEvent&) { action(); });
  return startCatching(Gesture::Tap);
}

TouchNode& TouchNode::catchDrop() {
  if (!removed() && !std::exchange(dropTarget_, true)) ++tree_->dropTargets_;
  return *this;
}

TouchNode& TouchNode::stopcatchDrop() {
  // The flag is set only on a node with a tree and reset before the tree goes, so `tree_` is not
  // null here.
  if (std::exchange(dropTarget_, false)) --tree_->dropTargets_;
  return *this;
}

Scroll& TouchNode::catchScroll(ScrollArgs args) {
  stopCatchScroll();
  if (args.rtAgent == base::Agent() && !removed()) args.rtAgent = tree_->inertiaAgent_;
  // Each scroll has its own heap object, so references handed out earlier survive the growth of
  // the vector.
  return *scrolls_.emplace_back(std::make_unique<Scroll>(catchDrag(), std::move(args)));
}

TouchNode& TouchNode::stopCatchScroll() {
  if (!scrolls_.empty()) scrolls_.back()->stopFollowing();
  return *this;
}

bool TouchNode::covers(Vec2 screenPoint) const { return live() && hits(screenToLocal(screenPoint)); }

Vec2 TouchNode::screenToLocal(Vec2 point) const {
  if (!live()) return point;
  return stageless() ? tree_->screenToContent(point) : node_.screenToLocal(point);
}

/// A point of the parent (of the screen, for a root) in this node's coordinates, unless the node turns it away.
std::optional<Vec2> TouchNode::enter(Vec2 outer) const {
  if (removed() || disabled()) return std::nullopt;
  // A child checks only its own visibility, since the walk has already passed its parents. A root
  // asks whether its stage is showing, and one without a stage has nothing to ask.
  if (parent_ ? !node_.visible() : !stageless() && !node_.showing()) return std::nullopt;
  const Vec2 local = parent_ ? node_.parentToLocal(outer) : screenToLocal(outer);
  if (scissor_ && !hit::test(*scissor_, local)) return std::nullopt;
  return local;
}

void TouchNode::dispatchTouch(TouchEvent& event, Vec2 outer) {
  const auto local = enter(outer);
  if (!local) return;
  const Nodes children = children_;  // Listeners may change the tree.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    (*child)->dispatchTouch(event, *local);
    if (event.captured()) break;
  }
  // A child's capture does not keep its parents out: that is how a list takes a touch over from a row's button.
  if (event.exclusive() || !hits(*local)) return;
  // Copied because a listener may start or stop gestures, and checked at each step because it may
  // remove the node, which leaves no tree for a drag to use.
  for (const Gesture gesture : std::vector(gestures_)) {
    if (!removed()) recognise(gesture, event);
  }
}

void TouchNode::recognise(Gesture gesture, TouchEvent& event) {
  switch (gesture) {
    case Gesture::Tap:
      return recogniseTap(shared_from_this(), event);
    case Gesture::Hold:
      return recogniseHold(shared_from_this(), event);
    case Gesture::Touch:
      return recogniseTouch(shared_from_this(), event);
    case Gesture::Drag:
      return recogniseDrag(shared_from_this(), event, *tree_);
  }
}

void TouchNode::dispatchDrop(DragEvent& drag, Vec2 outer) {
  const auto local = enter(outer);
  if (!local) return;
  const Nodes children = children_;
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    (*child)->dispatchDrop(drag, *local);
    if (drag.captured) break;
  }
  if (hits(*local)) {
    if (dropTarget_) dragOver(drag);
    return;
  }
  if (dropTarget_ && std::exchange(dropOverring_, false)) evDropOverEnd(drag);
  // A capture made below keeps this node's elder siblings out only if the point lies in this
  // node's shape too.
  drag.captured = false;
}

// The first drag inside the shape gives `evDropOverBegin`, later ones `evDropOverring`, and the
// release `evDropOverEnd` followed by `evDropped`. The flag changes before the signals, so
// listeners already find the new state.
void TouchNode::dragOver(DragEvent& drag) {
  drag.captured = true;
  if (drag.type == DragEvent::Type::DragOver) {
    dropOverring_ = false;
    evDropOverEnd(drag);
    evDropped(drag);
  } else if (std::exchange(dropOverring_, true)) {
    evDropOverring(drag);
  } else {
    evDropOverBegin(drag);
  }
}

// Takes children before their parent and younger siblings before elder ones, as a press does, but
// runs no recogniser.
const TouchNode* TouchNode::tapTarget(Vec2 outer) const {
  const auto local = enter(outer);
  if (!local) return nullptr;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (const TouchNode* target = (*child)->tapTarget(*local)) return target;
  }
  return catchesTap() && hits(*local) ? this : nullptr;
}

Scroll* TouchNode::wheelTarget(Vec2 outer) const {
  const auto local = enter(outer);
  if (!local) return nullptr;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (Scroll* target = (*child)->wheelTarget(*local)) return target;
  }
  // Only the newest scroll can answer; replaced ones stay in the list but are not asked.
  const bool scrolls = !scrolls_.empty() && scrolls_.back()->followsWheel();
  return scrolls && hits(*local) ? scrolls_.back().get() : nullptr;
}

}  // namespace kivo
