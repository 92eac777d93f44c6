/*
 * Makes a layout's widgets, ties them to an agent and takes them down again. Building has two
 * passes: `createCCBNode` first makes the widgets and enters their names, then the root widget is
 * built onto the root node. Teardown goes through `dismantle`, reached from the agent's end or
 * from `remove`. The widgets stay owned until the state itself goes, so pointers found by name
 * outlive the nodes.
 */
#include "engine/ui/layout/layout_state.h"

#include "base/log.h"
#include "engine/framework/uri.h"
#include "engine/ui/layout/naming.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"

namespace kivo {
namespace {

std::unique_ptr<Widget> makeWidget(const WidgetSeed& seed) {
  switch (seed.description.kind) {
    case WidgetKind::Node:
      return std::make_unique<NodeWidget>(seed);
    case WidgetKind::Layer:
      return std::make_unique<LayerWidget>(seed);
    case WidgetKind::Image:
      return std::make_unique<ImageWidget>(seed);
    case WidgetKind::Sprite:
      return std::make_unique<SpriteWidget>(seed);
    case WidgetKind::Scale9Sprite:
      return std::make_unique<Scale9Widget>(seed);
    case WidgetKind::Label:
      return std::make_unique<Label>(seed);
    case WidgetKind::ScreenMask:
      return std::make_unique<MaskWidget>(seed);
    case WidgetKind::ParticleEmitter:
      return std::make_unique<ParticleWidget>(seed);
    case WidgetKind::PopupLayer:
      return std::make_unique<PopupLayer>(seed);
    case WidgetKind::BarView:
      return std::make_unique<BarView>(seed);
    case WidgetKind::Button:
      return std::make_unique<Button>(seed);
    case WidgetKind::Switch:
      return std::make_unique<Switch>(seed);
    case WidgetKind::Group:
      return std::make_unique<Group>(seed);
    case WidgetKind::Unknown:
      break;
  }
  throw seed.layout.error(
      fmt::format("node \"{}\" has the unknown class \"{}\"", seed.description.name, seed.description.type));
}

}  // namespace

// `folder_` is taken from `uri_` because the parameter has been moved from by then. This relies on
// the order in which the members are declared, as does `ownStage_`, which reads `root_`.
LayoutState::LayoutState(Ui& ui, std::string uri, std::shared_ptr<const LayoutDescription> description, Node root)
    : ui_(ui),
      uri_(std::move(uri)),
      folder_(uri::dirname(uri_)),
      description_(std::move(description)),
      root_(std::move(root)),
      ownStage_(root_.isStage() ? root_.stage() : Stage()) {}

// Defined here because the header only declares `Widget`, and destroying the owned widgets needs
// the whole type.
LayoutState::~LayoutState() = default;

void LayoutState::build(const base::Agent& owner) {
  // Needs a `shared_ptr` to this state to exist already; `shared_from_this` throws without one.
  owner.keep(shared_from_this());
  agent_ = owner.child();
  agent_.onDestroy([this] { dismantle(); });
  // On the owner: a stage that is not the layout's own must keep its touch root when the layout goes.
  rootTouch_ = ui_.touchTree().shareNode(owner, root_);
  try {
    createCCBNode(description_->root, nullptr).build(root_);
  } catch (...) {
    remove();
    throw;
  }
  // The agent may have ended while the widgets were being built. Nodes made after that would be
  // left over, so `dismantle` runs here and may run twice for one layout.
  if (!agent_.alive()) dismantle();
}

void LayoutState::remove() {
  agent_.remove();
  // An agent that is still ending its children has not got round to it yet.
  if (root_.alive()) dismantle();
}

void LayoutState::dismantle() {
  // The first widget is the root of the tree, as a father is entered before his children. There is
  // none if making it threw.
  if (!widgets_.empty()) widgets_.front()->remove();
  rootTouch_->remove();
  root_.remove();
  // Handlers often hold the layout that holds them.
  for (const auto& widget : widgets_) widget->silence();
}

Widget* LayoutState::findSymbol(std::string_view name) const {
  const auto symbol = symbols_.find(name);
  return symbol == symbols_.end() ? nullptr : symbol->second;
}

base::Signal<>* LayoutState::findSelector(std::string_view name) const {
  const auto selector = selectors_.find(name);
  return selector == selectors_.end() ? nullptr : selector->second;
}

LayoutError LayoutState::error(std::string_view what) const { return LayoutError(fmt::format("{}: {}", uri_, what)); }

Widget& LayoutState::createCCBNode(const NodeDescription& description, Widget* father) {
  // The reference stays good while the children make the vector grow, since only the pointers
  // move.
  Widget& widget = *widgets_.emplace_back(makeWidget({*this, description, father}));
  const std::string& name = description.name;
  if (!name.empty()) {
    if (name == naming::kRootNode || symbols_.contains(name)) base::log("重复的CCB命名：{}", name);
    // Of two widgets with one name the later is found; the earlier still exists in `widgets_`.
    symbols_[name] = &widget;
  }
  // Only the widget itself is made for a deferred node; its children remain as descriptions.
  if (!naming::has(name, naming::kDeferred)) {
    for (const NodeDescription& child : description.childs) createCCBNode(child, &widget);
  }
  return widget;
}

// The answer depends on the calls before it. In folder "a", "x.png" lies in "a"; after an absolute
// name in folder "b", the same "x.png" lies in "b".
std::string LayoutState::toAbsolute(const std::string& name) {
  if (!uri::isabs(name)) return uri::normjoin({folder_, name});
  folder_ = uri::dirname(name);
  return name;
}

}  // namespace kivo
