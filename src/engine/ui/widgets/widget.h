#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/agent.h"
#include "engine/framework/text/free_text.h"
#include "engine/host/node.h"
#include "engine/ui/layout/layout_description.h"
#include "engine/ui/touch/touch_node.h"

namespace kivo {

class Engine;
class LayoutState;
class Widget;

/// What a widget is made from. `father` is null for a layout's top one.
struct WidgetSeed {
  LayoutState& layout;
  const NodeDescription& description;
  Widget* father;
};

/// One node of a built layout. A reference to it holds for as long as what the layout's agent owns, and once the widget
/// is removed every call is harmless.
class Widget {
 public:
  static constexpr std::string_view kKindName = "widget";

  explicit Widget(const WidgetSeed& seed);
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget();

  [[nodiscard]] const std::string& name() const { return description_.name; }
  /// As the file has them, whatever has happened since.
  [[nodiscard]] const NodeSettings& settings() const { return description_.data; }
  [[nodiscard]] const Node& node() const { return node_; }
  /// It has no shape and catches nothing unless the widget's kind, or the caller, gives it those.
  [[nodiscard]] TouchNode& touchNode() const { return *touchNode_; }
  /// Null for the top widget and for a removed one.
  [[nodiscard]] Widget* getFather() const { return father_; }
  [[nodiscard]] const std::vector<Widget*>& childs() const { return childs_; }
  [[nodiscard]] LayoutState& layout() const { return layout_; }

  void show() const { node_.show(); }
  void hide() const { node_.hide(); }
  void setVisible(bool visible) const { node_.setVisible(visible); }

  /// The place and scale last given through the widget: a tween of its node does not change them.
  [[nodiscard]] Vec2 getPosition() const { return position_; }
  void setPosition(Vec2 position);
  void move(Vec2 offset) { setPosition(position_ + offset); }
  [[nodiscard]] Vec2 getScale() const { return scale_; }
  void setScale(double x, double y);
  void setScale(double both) { setScale(both, both); }
  void setRotation(double angle) const { node_.setRotation(angle); }

  /// Shows `text` on the node in a named style such as "mid18white", in place of what was written here before.
  FreeText write(const StyledText& text, std::string_view style);

  /// Pulses the alpha between a third and full, about once a second.
  void flash();
  void stopFlash();
  /// Marks the origin with a dot.
  Widget& withDebug();

  /// Builds the children that a "__dlc__" name held back.
  void createDLCNode();
  /// A relative name lies in the layout's folder.
  [[nodiscard]] std::string toAbsUri(std::string_view name) const;

  /// Removes it and all below it. Their names stay in the layout.
  void remove();

 protected:
  /// Gives the node its look and behaviour. The children have theirs by then.
  virtual void toNode() {}
  /// Drops the listeners of the widget's own signals, when the layout goes.
  virtual void silence() {}

  [[nodiscard]] Engine& engine() const;
  /// Makes the node show `look`, by the layout's anchor if that is enabled, and in its colour if it has one.
  void present(std::shared_ptr<Presentation> look) const;

 private:
  friend class LayoutState;

  void build(const Node& parent);

  LayoutState& layout_;
  const NodeDescription& description_;
  Widget* father_;
  std::vector<Widget*> childs_;
  Node node_;
  std::shared_ptr<TouchNode> touchNode_;
  Vec2 position_;
  Vec2 scale_;
  FreeText written_;
  std::string writtenStyle_;
  base::ScopedConnection flashing_;
  bool childrenDeferred_;
};

}  // namespace kivo
