/*
 * Turns the course of one touch into taps, holds, drags and plain touch events on a node. A tap
 * captures the touch at the press, while hold and drag wait as listeners until their limit is
 * passed and then capture it themselves, which displaces the tap. They also exclude the touch,
 * which drops the waiting listeners. A plain touch captures nothing and only reports what happens.
 */
#include "engine/ui/touch/gestures.h"

#include <cmath>

#include "engine/ui/touch/touch_tree.h"

namespace kivo {
namespace {

double distance(Vec2 from, Vec2 to) { return std::abs(from.x - to.x) + std::abs(from.y - to.y); }

/// Whether a recogniser that is waiting on `node` may still take the touch.
bool upForTaking(const TouchNode& node, const TouchEvent& touch) {
  return !node.removed() && !touch.released() && !touch.overed() && !touch.exclusive();
}

void beginDrag(const std::shared_ptr<TouchNode>& node, TouchEvent& touch, TouchTree& tree) {
  DragEvent drag{.index = touch.index, .time = touch.time, .from = node.get()};
  // Set before the capture, so that whoever hears of it gets local positions in this node's
  // coordinates.
  touch.target = node;
  // The listener keeps its own `drag`, so the index, time and source from the start stay the same
  // for the whole drag while position and type are renewed.
  const bool granted = touch.capture([node, drag, &tree](TouchEvent& update) mutable {
    (update.released() ? node->evDragEnd : node->evDragging)(update);
    drag.position = update.position;
    drag.type = update.released() ? DragEvent::Type::DragOver : DragEvent::Type::Dragging;
    tree.dispatchDrop(drag);
  });
  // Even a refused capture has ended the touch, and a button under the finger must hear of that to come up again.
  touch.exclude();
  if (granted) node->evDragBegin(touch);
}

}  // namespace

void recogniseTap(const std::shared_ptr<TouchNode>& node, TouchEvent& press) {
  // The first node to capture the press gets the tap, and later ones leave it alone.
  if (press.captured()) return;
  press.target = node;
  press.capture([node](TouchEvent& touch) {
    if (!touch.released()) return;
    touch.over();
    // A finger that slides out may come back: only the place of release counts.
    if (node->covers(touch.position)) node->evTapped(touch);
  });
}

void recogniseHold(const std::shared_ptr<TouchNode>& node, TouchEvent& press) {
  if (!upForTaking(*node, press)) return;
  press.addListener([node, start = press.position, since = press.time, strayed = false](TouchEvent& touch) mutable {
    // Straying is final. A finger that moves 6 pixels away and returns no longer makes a hold.
    strayed = strayed || distance(start, touch.position) > kHoldSlack;
    if (strayed || !upForTaking(*node, touch) || touch.time - since <= kHoldTime) return;
    // The empty capturer replaces a waiting tap, so lifting the finger after a hold does not press
    // anything.
    const bool granted = touch.capture([](TouchEvent&) {});
    touch.target = node;
    touch.exclude();
    if (granted) node->evHolded(touch);
  });
}

void recogniseTouch(const std::shared_ptr<TouchNode>& node, TouchEvent& press) {
  // The null tells the node that its touch was taken by another gesture and not released over it.
  press.evExclude.add([node] { node->evTouchUp(nullptr); });
  if (press.overed()) return;
  node->evTouchDown(press);
  press.addListener([node](TouchEvent& touch) {
    if (touch.released()) {
      node->evTouchUp(&touch);
    } else {
      node->evTouching(touch);
    }
  });
}

void recogniseDrag(const std::shared_ptr<TouchNode>& node, TouchEvent& press, TouchTree& tree) {
  if (!upForTaking(*node, press)) return;
  press.addListener([node, start = press.position, &tree](TouchEvent& touch) {
    // The sum must pass the limit: 15 across and 10 down is 25 and not yet a drag, 15 and 11 is.
    if (upForTaking(*node, touch) && distance(start, touch.position) > kDragThreshold) beginDrag(node, touch, tree);
  });
}

}  // namespace kivo
