/*
 * Turns the host's touch, wheel and frame signals into work for the touch nodes, walking `roots_`
 * from back to front. A press makes a `TouchEvent`, stores it under its finger and sends it
 * through the tree; later reports and frames go straight to the stored event. Nodes stay
 * registered until `remove` calls `forget`, be it through their agent, their parent or the sweep
 * that precedes each press and wheel turn. Filters stand beside the tree and are consulted for
 * captures, tap queries and wheel turns.
 */
#include "engine/ui/touch/touch_tree.h"

#include <algorithm>

#include "engine/host/host.h"

namespace kivo {

struct TouchTree::Filter : base::Connection::Slot {
  std::vector<const TouchNode*> allowed;

  [[nodiscard]] bool admits(const TouchNode* node) const {
    return node && std::ranges::find(allowed, node) != allowed.end();
  }
};

TouchTree::TouchTree(Host& host) : host_(host), inertiaAgent_(host.root().child()) { resetListeners(); }

// `remove` erases the root from `roots_` through `forget`, which is what brings the loop to its
// end.
TouchTree::~TouchTree() {
  while (!roots_.empty()) roots_.back()->remove();
}

void TouchTree::clearListeners() {
  reports_.cancel();
  frames_.cancel();
  wheel_.cancel();
}

void TouchTree::resetListeners() {
  reports_ = host_.input().touch.add([this](const TouchReport& report) { onReport(report); });
  frames_ = host_.scheduler().frame.add([this](base::Seconds time, base::Seconds) { onFrame(time); });
  wheel_ = host_.input().wheel.add([this](const WheelReport& report) { onWheel(report); });
}

TouchNode& TouchTree::getOrRegisterNode(const base::Agent& agent, const Node& node) {
  // Asked first, because `shareNode` registers a missing node.
  const bool isNew = !nodes_.contains(node);
  const auto touchNode = shareNode(agent, node);
  // Repeated calls by one agent keep the node once; only a change of caller leads to another
  // `keep`.
  if (std::exchange(touchNode->lastKeeper_, agent) != agent) agent.keep(touchNode);
  if (isNew) endWith(agent, *touchNode);
  return *touchNode;
}

std::shared_ptr<TouchNode> TouchTree::shareNode(const base::Agent& agent, const Node& node) {
  if (const auto known = nodes_.find(node); known != nodes_.end()) return known->second;
  if (!node.alive() || !agent.alive()) return std::make_shared<TouchNode>(nullptr, Node());

  auto touchNode = std::make_shared<TouchNode>(this, node);
  nodes_.emplace(node, touchNode);
  if (node.isStage()) {
    roots_.push_back(touchNode);
    endWith(agent, *touchNode);
  } else {
    // Recursion makes the missing ancestors up to the stage. Of these only the root is tied to the
    // agent; those between go with their parent or once their display node is gone.
    touchNode->parent_ = shareNode(agent, node.parent()).get();
    touchNode->parent_->children_.push_back(touchNode);
  }
  return touchNode;
}

TouchNode& TouchTree::newRoot(const base::Agent& agent) {
  const auto root = roots_.emplace_back(std::make_shared<TouchNode>(this, Node()));
  agent.keep(root);
  endWith(agent, *root);
  return *root;
}

void TouchTree::endWith(const base::Agent& agent, TouchNode& node) {
  if (!agent.alive()) return node.remove();
  // The callback can hold a bare reference because its connection, `agentEnd_`, belongs to the
  // node and ends with it.
  if (!node.removed()) node.agentEnd_ = agent.onDestroy([&node] { node.remove(); });
}

void TouchTree::bringToFront(const Node& stage) {
  // The back of the list is asked first, so roots A, B, C become B, C, A when A is brought
  // forward. The others keep their order.
  std::stable_partition(roots_.begin(), roots_.end(), [&](const auto& root) { return root->node() != stage; });
}

TouchNode* TouchTree::find(const Node& node) const {
  const auto known = nodes_.find(node);
  return known == nodes_.end() ? nullptr : known->second.get();
}

void TouchTree::forget(const TouchNode& node) {
  nodes_.erase(node.node());
  std::erase_if(roots_, [&](const auto& root) { return root.get() == &node; });
}

/// Display nodes go without telling us, so their shadows are swept up now and then.
void TouchTree::removeOrphans() {
  // Gathered first, because `remove` erases from `nodes_` and would upset the loop over it.
  TouchNode::Nodes orphans;
  for (const auto& [node, touchNode] : nodes_) {
    if (!node.alive()) orphans.push_back(touchNode);
  }
  for (const auto& orphan : orphans) orphan->remove();
}

Vec2 TouchTree::screenToContent(Vec2 point) const { return host_.display().screenToContent(point); }

base::Connection TouchTree::filter(std::vector<const TouchNode*> allowed) {
  const auto filter = filters_.emplace_back(std::make_shared<Filter>());
  filter->allowed = std::move(allowed);
  return base::Connection(filter);
}

void TouchTree::applyFilters(TouchEvent& press) {
  std::erase_if(filters_, [](const auto& filter) { return !filter->live; });
  for (const auto& filter : filters_) {
    // The listener holds the filter and does not look at `live`, so a touch stays under the
    // filters it was pressed with even if they are cancelled meanwhile.
    press.evPreCapture.add([filter](TouchEvent& touch) {
      if (!filter->admits(touch.target.get())) touch.over();
    });
  }
}

const TouchNode* TouchTree::tapTarget(Vec2 screenPoint) const {
  const TouchNode* target = nullptr;
  for (auto root = roots_.rbegin(); root != roots_.rend() && !target; ++root) {
    target = (*root)->tapTarget(screenPoint);
    // Checked after the root has been asked, so a modal root can still supply the target itself.
    if ((*root)->shields(screenPoint)) break;
  }
  return filtersAdmit(target) ? target : nullptr;
}

bool TouchTree::filtersAdmit(const TouchNode* target) const {
  // Every live filter has to admit the target: under {a, b} and {b, c} only b passes. A null
  // target passes only while no filter is live.
  return std::ranges::none_of(filters_,
                              [target](const auto& filter) { return filter->live && !filter->admits(target); });
}

void TouchTree::onWheel(const WheelReport& report) {
  removeOrphans();
  Scroll* target = nullptr;
  for (auto root = roots_.rbegin(); root != roots_.rend() && !target; ++root) {
    target = (*root)->wheelTarget(report.position);
    if ((*root)->shields(report.position)) break;
  }
  // A filter would end the drag that the wheel stands for.
  if (target && filtersAdmit(&target->touchNode())) target->turnWheel(report.position, report.notches * kWheelNotch);
}

void TouchTree::onReport(const TouchReport& report) {
  // Fingers count from 1, so with a limit of 1 the reports of finger 2 stop here.
  if (touchPointCount_ && report.index > *touchPointCount_) return;
  if (report.kind == TouchKind::Down) {
    press(report);
  } else {
    follow(report);
  }
}

void TouchTree::press(const TouchReport& report) {
  // A release can go unheard, for instance while the listeners are cleared. The old touch then
  // gets one at its last position before the new press takes its slot.
  if (const auto unreleased = touches_[report.index]) {
    follow({.kind = TouchKind::Up, .position = unreleased->position, .time = report.time, .index = report.index});
  }
  removeOrphans();

  const auto touch = std::make_shared<TouchEvent>(report);
  touches_[report.index] = touch;
  applyFilters(*touch);
  preDispatchTouch(*touch);
  const TouchNode::Nodes roots = roots_;  // Listeners may change the tree.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    (*root)->dispatchTouch(*touch, touch->position);
    if ((*root)->shields(touch->position)) break;
  }
  // Nobody took the touch, and once it is over `onFrame` passes it by.
  if (!touch->captured() && !touch->listened()) touch->over();
}

void TouchTree::follow(const TouchReport& report) {
  const auto slot = touches_.find(report.index);
  if (slot == touches_.end() || !slot->second) return;
  const auto touch = slot->second;
  touch->merge(report);
  // Emptied before the signals go out, so a listener that causes a new press of this finger does
  // not release the touch twice. The local pointer keeps the event alive.
  if (touch->released()) slot->second = nullptr;
  (touch->released() ? preTouchUp : preUpdateTouch)(*touch);
  touch->update();
}

void TouchTree::onFrame(base::Seconds time) {
  // Lifted fingers leave a null entry rather than a gap, so the count runs on past them: when
  // finger 1 lifts and 2 stays, slot 1 is skipped and 2 still gets its frame.
  for (int index = 1; touches_.contains(index); ++index) {
    const auto touch = touches_[index];
    if (!touch || touch->overed()) continue;
    preUpdateTouch(*touch);
    touch->type = TouchEvent::Type::Time;
    touch->time = time;
    touch->update();
  }
}

void TouchTree::dispatchDrop(DragEvent& drag) {
  if (dropTargets_ == 0) return;
  const TouchNode::Nodes roots = roots_;
  // Unlike a press, a drag is offered to every root, and a modal one does not stop it.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) (*root)->dispatchDrop(drag, drag.position);
}

}  // namespace kivo
