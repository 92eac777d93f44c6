#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/host/color.h"
#include "engine/host/effects.h"
#include "engine/host/geometry.h"
#include "engine/host/image.h"
#include "engine/host/native_text.h"
#include "engine/host/presentation.h"

namespace kivo {

class Resources;
class Stage;
struct NodeState;
template <class P>
class NodeWith;

/// A handle to a node of the scene graph. Copy it freely: copies name the same node, and as with a pointer a const
/// handle still changes it. The parent owns the node. Once it has been removed, alone or with an ancestor or its stage,
/// every call is harmless: nothing shows, and new children are born removed. So it is with a default handle.
///
/// A node draws its presentation and then its children, which inherit its place, colour, clips, blend and sampler.
class Node {
 public:
  Node() = default;

  [[nodiscard]] bool alive() const;
  /// The same for all handles to one node, and no other node's while any of them exists.
  [[nodiscard]] const void* id() const { return state_.get(); }
  friend bool operator==(const Node&, const Node&) = default;

  // The tree

  /// An empty child, above its elder siblings of the same z.
  Node newNode() const;
  /// A child that shows a new `P`, made from `args`.
  template <class P, class... Args>
  NodeWith<P> add(Args&&... args) const;
  NodeWith<Image> newImage(std::string_view uri) const;
  /// In the system's face; `fontSize` is in stage units.
  NodeWith<NativeText> newNativeText(std::string text, double fontSize) const;

  /// Removes the node with all below it. On a stage it also takes the stage off the display for good.
  void remove() const;
  void removeChildren() const;

  /// The stage itself for a top-level node; not alive for a stage.
  [[nodiscard]] Node parent() const;
  /// In drawing order.
  [[nodiscard]] std::vector<Node> children() const;
  [[nodiscard]] Stage stage() const;
  [[nodiscard]] bool isStage() const;
  /// Where this node's pictures come from; null once it is removed.
  [[nodiscard]] Resources* resources() const;

  // Place, in the parent's coordinates

  [[nodiscard]] Vec2 position() const;
  [[nodiscard]] double x() const { return position().x; }
  [[nodiscard]] double y() const { return position().y; }
  const Node& setPosition(Vec2 position) const;
  const Node& setPosition(double x, double y) const { return setPosition({x, y}); }
  const Node& setX(double x) const { return setPosition(x, y()); }
  const Node& setY(double y) const { return setPosition(x(), y); }
  const Node& move(Vec2 offset) const { return setPosition(position() + offset); }

  /// Negative factors mirror; zero shows nothing.
  [[nodiscard]] Vec2 scale() const;
  const Node& setScale(double x, double y) const;
  const Node& setScale(double both) const { return setScale(both, both); }
  const Node& setScaleX(double x) const { return setScale(x, scale().y); }
  const Node& setScaleY(double y) const { return setScale(scale().x, y); }

  /// Clockwise, in radians.
  [[nodiscard]] double rotation() const;
  const Node& setRotation(double angle) const;

  /// Siblings are drawn from low z to high.
  [[nodiscard]] double z() const;
  const Node& setZ(double z) const;
  /// Goes under, or over, all siblings of the same z.
  const Node& sendToBack() const;
  const Node& bringToFront() const;

  // Look

  /// The node's own switch; false once it is removed.
  [[nodiscard]] bool visible() const;
  /// Whether it and all its ancestors are visible, on a stage that is on the display.
  [[nodiscard]] bool showing() const;
  const Node& setVisible(bool visible) const;
  const Node& show() const { return setVisible(true); }
  const Node& hide() const { return setVisible(false); }

  /// The mask colour, which multiplies the node and everything below it. Alpha and brightness are its two halves.
  [[nodiscard]] Color color() const;
  const Node& setColor(const Color& mask) const;
  [[nodiscard]] double alpha() const { return color().a; }
  const Node& setAlpha(double alpha) const;
  /// Sets red, green and blue alike and keeps the alpha.
  const Node& setBrightness(double brightness) const;

  /// Limits the node and its children to `box`, in its own coordinates, within the clips it has already.
  const Node& addClip(const Box& box) const;
  const Node& clearClips() const;
  /// Absent inherits the parent's.
  const Node& setBlend(std::optional<Blend> blend) const;
  const Node& setSampler(std::optional<Sampler> sampler) const;

  // The presentation

  const Node& setPresentation(std::shared_ptr<Presentation> presentation) const;
  /// Null unless the node shows a `P`.
  template <class P = Presentation>
  [[nodiscard]] std::shared_ptr<P> presentation() const {
    return std::dynamic_pointer_cast<P>(anyPresentation());
  }
  /// These pass to the presentation, if there is one.
  const Node& setAnchor(Vec2 anchor) const;
  [[nodiscard]] Size size() const;
  /// Switches the node's sprite to another action or frame. Warns when a live node shows no sprite.
  const Node& changeAction(std::string_view action) const;

  // Coordinates. "World" is the stage's own space, "screen" the view's pixels, in which touches arrive. Under a zero
  // scale no local point answers, and the conversions to local give NaN, which lies in no shape.

  [[nodiscard]] Vec2 localToParent(Vec2 point) const;
  [[nodiscard]] Vec2 parentToLocal(Vec2 point) const;
  [[nodiscard]] Vec2 localToWorld(Vec2 point = {}) const;
  [[nodiscard]] Vec2 worldToLocal(Vec2 point) const;
  [[nodiscard]] Vec2 localToScreen(Vec2 point = {}) const;
  [[nodiscard]] Vec2 screenToLocal(Vec2 point) const;
  /// Whether a local point survives the clips of this node and its ancestors, and lies within the view.
  [[nodiscard]] bool unclipped(Vec2 point = {}) const;

 protected:
  explicit Node(std::shared_ptr<NodeState> state) : state_(std::move(state)) {}

 private:
  [[nodiscard]] const NodeState& read() const;
  [[nodiscard]] std::shared_ptr<Presentation> anyPresentation() const;
  template <class T>
  const Node& set(T NodeState::*field, T value) const;

  std::shared_ptr<NodeState> state_;
};

/// A node together with the presentation it was made with: `.` reaches the node and `->` the presentation, which the
/// handle keeps in memory. Only a default handle has none.
template <class P>
class NodeWith : public Node {
 public:
  NodeWith() = default;
  /// Makes `node` show `shown`.
  NodeWith(const Node& node, std::shared_ptr<P> shown) : Node(node), shown_(std::move(shown)) {
    setPresentation(shown_);
  }

  P* operator->() const { return shown_.get(); }
  P& operator*() const { return *shown_; }

 private:
  std::shared_ptr<P> shown_;
};

template <class P, class... Args>
NodeWith<P> Node::add(Args&&... args) const {
  auto shown = std::make_shared<P>(std::forward<Args>(args)...);
  return {newNode(), std::move(shown)};
}

}  // namespace kivo

template <>
struct std::hash<kivo::Node> {
  std::size_t operator()(const kivo::Node& node) const noexcept { return std::hash<const void*>{}(node.id()); }
};
