/*
 * Keeps the scene tree linked and sorted, and works out where its nodes stand. A node enters
 * through `adopt`, which sorts by z and rank, so both are set beforehand; `reorder` takes it out
 * and adopts it again. Places are found by walking up the parents, for the screen on through the
 * stage's camera.
 */
#include "engine/host/node_state.h"

#include <algorithm>
#include <utility>

#include "engine/host/display.h"

namespace kivo {
namespace {

bool drawnBefore(const std::shared_ptr<NodeState>& a, const std::shared_ptr<NodeState>& b) {
  return a->z != b->z ? a->z < b->z : a->rank < b->rank;
}

void end(NodeState& node, std::vector<std::shared_ptr<Presentation>>& presentations) {
  node.stage = nullptr;
  node.parent = nullptr;
  if (node.presentation) presentations.push_back(std::move(node.presentation));
  for (const auto& child : std::exchange(node.children, {})) end(*child, presentations);
}

}  // namespace

// The root's own placement is left out, so its local space is the world; `toScreen` does apply it.
Transform NodeState::toWorld() const { return parent ? parent->toWorld() * toParent() : Transform{}; }

Transform NodeState::toScreen() const {
  if (!stage) return {};
  return (parent ? parent->toScreen() : stage->toScreen()) * toParent();
}

void NodeState::adopt(std::shared_ptr<NodeState> child) {
  child->parent = this;
  child->stage = stage;
  const auto place = std::ranges::upper_bound(children, child, drawnBefore);
  children.insert(place, std::move(child));
}

void NodeState::reorder(double newZ, std::int64_t newRank) {
  z = newZ;
  rank = newRank;
  if (!parent) return;
  // The parent may hold the last reference, so this one keeps the node alive between erasing and
  // adopting.
  auto self = shared_from_this();
  std::erase(parent->children, self);
  parent->adopt(std::move(self));
}

void NodeState::remove() {
  const auto self = shared_from_this();
  if (parent) std::erase(parent->children, self);
  // A presentation's destructor may touch the scene, so they all go only when the tree is whole again.
  std::vector<std::shared_ptr<Presentation>> presentations;
  end(*this, presentations);
}

StageState::StageState(Display& owner) : display(owner) { root->stage = this; }

// Without a camera of its own, content of 800 by 600 is seen whole, from the centre (400, 300).
Camera StageState::camera() const {
  const Size content = display.contentSize();
  return ownCamera.value_or(Camera{{content.width / 2, content.height / 2}, content});
}

Transform StageState::toScreen() const {
  const Camera seen = camera();
  return Transform::mapping(Box::anchored(seen.size).moved(seen.centre), display.contentBox());
}

}  // namespace kivo
