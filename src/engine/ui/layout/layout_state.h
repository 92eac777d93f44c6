#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/agent.h"
#include "engine/host/stage.h"
#include "engine/ui/layout/layout_description.h"

namespace kivo {

class TouchNode;
class Ui;
class Widget;

/// One built layout, as its widgets and its `Layout` handles share it. It owns the widgets, removed or not.
class LayoutState : public std::enable_shared_from_this<LayoutState> {
 public:
  /// `root` is a new node or stage, which is the layout's from now on.
  LayoutState(Ui& ui, std::string uri, std::shared_ptr<const LayoutDescription> description, Node root);
  LayoutState(const LayoutState&) = delete;
  LayoutState& operator=(const LayoutState&) = delete;
  ~LayoutState();

  /// Builds the widgets, and hands them to `owner`, with whose end they go.
  void build(const base::Agent& owner);
  /// Ends the layout's own agent and takes the nodes away.
  void remove();

  [[nodiscard]] Ui& ui() const { return ui_; }
  [[nodiscard]] const base::Agent& agent() const { return agent_; }
  [[nodiscard]] const std::string& uri() const { return uri_; }
  [[nodiscard]] const Node& root() const { return root_; }
  /// In the order of the file.
  [[nodiscard]] const std::vector<std::unique_ptr<Widget>>& widgets() const { return widgets_; }

  [[nodiscard]] Widget* findSymbol(std::string_view name) const;
  [[nodiscard]] base::Signal<>* findSelector(std::string_view name) const;
  [[nodiscard]] const auto& selectors() const { return selectors_; }

  /// An error about this layout.
  [[nodiscard]] LayoutError error(std::string_view what) const;

  // For the widgets, while they are built

  /// Makes the widget of `description` with those below it and enters their names; none has a node yet.
  Widget& createCCBNode(const NodeDescription& description, Widget* father);
  /// A later selector of the same name takes its place.
  void addSelector(const std::string& name, base::Signal<>& signal) { selectors_[name] = &signal; }
  /// A relative name lies in the layout's folder, or in that of the last absolute name met.
  [[nodiscard]] std::string toAbsolute(const std::string& name);

 private:
  void dismantle();

  Ui& ui_;
  std::string uri_;
  std::string folder_;
  std::shared_ptr<const LayoutDescription> description_;
  Node root_;
  /// Keeps the layout's own stage while that is off the display.
  Stage ownStage_;
  std::shared_ptr<TouchNode> rootTouch_;
  base::Agent agent_;
  std::vector<std::unique_ptr<Widget>> widgets_;
  std::map<std::string, Widget*, std::less<>> symbols_;
  std::map<std::string, base::Signal<>*, std::less<>> selectors_;
};

}  // namespace kivo
