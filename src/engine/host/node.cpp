#include "engine/host/node.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "engine/host/display.h"
#include "engine/host/node_state.h"
#include "engine/host/resources.h"
#include "engine/host/sprite.h"

namespace kivo {
namespace {

Vec2 undo(const Transform& transform, Vec2 point) {
  constexpr double kNowhere = std::numeric_limits<double>::quiet_NaN();
  const auto inverse = transform.inverse();
  return inverse ? inverse->apply(point) : Vec2{kNowhere, kNowhere};
}

}  // namespace

const NodeState& Node::read() const {
  static const NodeState kNothing;
  return state_ ? *state_ : kNothing;
}

template <class T>
const Node& Node::set(T NodeState::*field, T value) const {
  // Swapped, so that an old presentation is destroyed only once the node is whole.
  if (alive()) std::swap((*state_).*field, value);
  return *this;
}

bool Node::alive() const { return read().stage != nullptr; }

Node Node::newNode() const {
  auto child = std::make_shared<NodeState>();
  if (alive()) {
    child->rank = ++state_->stage->lastRank;
    state_->adopt(child);
  }
  return Node(std::move(child));
}

NodeWith<Image> Node::newImage(std::string_view uri) const {
  return add<Image>(alive() ? resources()->texture(uri) : nullptr);
}

NodeWith<NativeText> Node::newNativeText(std::string text, double fontSize) const {
  return add<NativeText>(alive() ? resources()->systemFace() : nullptr, std::move(text), fontSize);
}

void Node::remove() const {
  if (!alive()) return;
  const Stage owner = stage();
  if (isStage()) state_->stage->display.removeStage(owner);
  state_->remove();
}

void Node::removeChildren() const {
  for (const Node& child : children()) child.remove();
}

Node Node::parent() const { return read().parent ? Node(state_->parent->shared_from_this()) : Node(); }

std::vector<Node> Node::children() const {
  std::vector<Node> nodes;
  nodes.reserve(read().children.size());
  for (const auto& child : read().children) nodes.push_back(Node(child));
  return nodes;
}

Stage Node::stage() const { return alive() ? Stage(state_->stage->shared_from_this()) : Stage(); }

bool Node::isStage() const { return alive() && !state_->parent; }

Resources* Node::resources() const { return alive() ? &state_->stage->display.resources() : nullptr; }

Vec2 Node::position() const { return read().position; }
const Node& Node::setPosition(Vec2 position) const { return set(&NodeState::position, position); }

Vec2 Node::scale() const { return read().scale; }
const Node& Node::setScale(double x, double y) const { return set(&NodeState::scale, {x, y}); }

double Node::rotation() const { return read().rotation; }
const Node& Node::setRotation(double angle) const { return set(&NodeState::rotation, angle); }

double Node::z() const { return read().z; }

const Node& Node::setZ(double z) const {
  if (alive() && z != state_->z) state_->reorder(z, state_->rank);
  return *this;
}

const Node& Node::sendToBack() const {
  if (alive()) state_->reorder(state_->z, -++state_->stage->lastRank);
  return *this;
}

const Node& Node::bringToFront() const {
  if (alive()) state_->reorder(state_->z, ++state_->stage->lastRank);
  return *this;
}

bool Node::visible() const { return alive() && state_->visible; }

bool Node::showing() const {
  for (const NodeState* node = state_.get(); node; node = node->parent) {
    if (!node->visible) return false;
  }
  return stage().onDisplay();
}

const Node& Node::setVisible(bool visible) const { return set(&NodeState::visible, visible); }

Color Node::color() const { return read().color; }
const Node& Node::setColor(const Color& mask) const { return set(&NodeState::color, mask); }

const Node& Node::setAlpha(double alpha) const {
  Color mask = color();
  mask.a = alpha;
  return setColor(mask);
}

const Node& Node::setBrightness(double brightness) const {
  return setColor({brightness, brightness, brightness, alpha()});
}

const Node& Node::addClip(const Box& box) const {
  // A looping animation adds the same clip on every pass.
  if (alive() && std::ranges::find(state_->clips, box) == state_->clips.end()) state_->clips.push_back(box);
  return *this;
}

const Node& Node::clearClips() const { return set(&NodeState::clips, {}); }
const Node& Node::setBlend(std::optional<Blend> blend) const { return set(&NodeState::blend, blend); }
const Node& Node::setSampler(std::optional<Sampler> sampler) const { return set(&NodeState::sampler, sampler); }

const Node& Node::setPresentation(std::shared_ptr<Presentation> presentation) const {
  return set(&NodeState::presentation, std::move(presentation));
}

std::shared_ptr<Presentation> Node::anyPresentation() const { return read().presentation; }

const Node& Node::setAnchor(Vec2 anchor) const {
  if (const auto& shown = read().presentation) shown->setAnchor(anchor);
  return *this;
}

Size Node::size() const { return read().presentation ? read().presentation->size() : Size{}; }

const Node& Node::changeAction(std::string_view action) const {
  if (const auto sprite = presentation<Sprite>()) {
    sprite->changeAction(action);
  } else if (alive()) {
    base::warn("Need Change Action! No sprite to show {}", action);
  }
  return *this;
}

Vec2 Node::localToParent(Vec2 point) const { return read().toParent().apply(point); }
Vec2 Node::parentToLocal(Vec2 point) const { return undo(read().toParent(), point); }
Vec2 Node::localToWorld(Vec2 point) const { return read().toWorld().apply(point); }
Vec2 Node::worldToLocal(Vec2 point) const { return undo(read().toWorld(), point); }
Vec2 Node::localToScreen(Vec2 point) const { return read().toScreen().apply(point); }
Vec2 Node::screenToLocal(Vec2 point) const { return undo(read().toScreen(), point); }

bool Node::unclipped(Vec2 point) const {
  if (!alive()) return false;
  for (const NodeState* node = state_.get(); node; node = node->parent) {
    if (!std::ranges::all_of(node->clips, [point](const Box& clip) { return clip.contains(point); })) return false;
    point = node->toParent().apply(point);
  }
  const StageState& owner = *state_->stage;
  return owner.display.contentBox().contains(owner.toScreen().apply(point));
}

}  // namespace kivo
